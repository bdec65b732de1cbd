/*
 * Registers names and checks their tokens against an SQLite table. Open prepares the database,
 * SignIn looks the name up and either compares hashes or registers a fresh random token, and Reset
 * deletes the row so that the name is free again. All of them share the one connection, and a
 * database error during a sign-in gives Failed, never a registration.
 */
#include "outside/server/Identities.h"

#include <cstring>
#include <sodium.h>
#include <sqlite3.h>

namespace
{
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS identities(
    name TEXT PRIMARY KEY,
    hash BLOB NOT NULL CHECK (length(hash) = 32));
)";

// An unkeyed BLAKE2b hash of 32 bytes, the length that the table's CHECK demands.
Identities::Token Hash(std::span<const uint8_t> token)
{
    Identities::Token hash{};
    crypto_generichash(hash.data(), hash.size(), token.data(), token.size(), nullptr, 0);
    return hash;
}

// One statement with the name bound; finalized when it goes.
class NameStatement
{
public:
    NameStatement(sqlite3* db, const char* sql, const std::string& name)
    {
        // SQLITE_TRANSIENT makes SQLite copy the name. A failure leaves the statement null, which
        // Step reports as SQLITE_ERROR.
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK ||
            sqlite3_bind_text(statement, 1, name.data(), static_cast<int>(name.size()),
                              SQLITE_TRANSIENT) != SQLITE_OK)
        {
            sqlite3_finalize(statement);
            statement = nullptr;
        }
    }
    NameStatement(const NameStatement&) = delete;
    NameStatement& operator=(const NameStatement&) = delete;
    ~NameStatement() { sqlite3_finalize(statement); }
    sqlite3_stmt* Get() const { return statement; }
    // SQLITE_ROW, SQLITE_DONE or the error.
    int Step() { return statement ? sqlite3_step(statement) : SQLITE_ERROR; }

private:
    sqlite3_stmt* statement = nullptr;
};
} // namespace

Identities::~Identities()
{
    Close();
}

bool Identities::Open(const std::string& folder, std::string& error)
{
    Close();
    if (sodium_init() < 0)
    {
        error = "the random source cannot be had";
        return false;
    }
    const std::string path = folder + "/identities.db";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK ||
        sqlite3_busy_timeout(db, 5000) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
    {
        // A failed open can still leave a handle, so the message is taken from it before Close
        // releases it.
        error = "cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        Close();
        return false;
    }
    return true;
}

void Identities::Close()
{
    if (db)
        sqlite3_close(db);
    db = nullptr;
}

Identities::Verdict Identities::SignIn(const std::string& name, std::span<const uint8_t> token,
                                       Token& issued)
{
    if (!db)
        return Verdict::Failed;
    NameStatement find(db, "SELECT hash FROM identities WHERE name = ?1", name);
    const int found = find.Step();
    if (found == SQLITE_ROW)
    {
        const void* stored = sqlite3_column_blob(find.Get(), 0);
        // Both lengths are checked first because crypto_verify_32 reads exactly 32 bytes from each
        // side.
        if (!stored || sqlite3_column_bytes(find.Get(), 0) != static_cast<int>(kTokenSize))
            return Verdict::Failed;
        if (token.size() != kTokenSize)
            return Verdict::Refused;
        const Token presented = Hash(token);
        // The comparison takes the same time wherever the bytes differ, so timing tells nothing of
        // the stored hash.
        return crypto_verify_32(presented.data(), static_cast<const unsigned char*>(stored)) == 0
                   ? Verdict::Known
                   : Verdict::Refused;
    }
    // Only SQLITE_DONE proves that the name has no row; after any other result it must not be
    // registered.
    if (found != SQLITE_DONE)
        return Verdict::Failed;
    randombytes_buf(issued.data(), issued.size());
    return Store(name, Hash(issued)) ? Verdict::New : Verdict::Failed;
}

// A plain INSERT: if the name already has a row, the primary key makes it fail and the stored hash
// stays.
bool Identities::Store(const std::string& name, const Token& hash)
{
    NameStatement insert(db, "INSERT INTO identities(name, hash) VALUES (?1, ?2)", name);
    return insert.Get() &&
           sqlite3_bind_blob(insert.Get(), 2, hash.data(), static_cast<int>(hash.size()),
                             SQLITE_TRANSIENT) == SQLITE_OK &&
           insert.Step() == SQLITE_DONE;
}

bool Identities::Reset(const std::string& name)
{
    NameStatement remove(db, "DELETE FROM identities WHERE name = ?1", name);
    // Deleting a missing name also ends in SQLITE_DONE, so the count of changed rows tells whether
    // it was registered.
    return db && remove.Step() == SQLITE_DONE && sqlite3_changes(db) == 1;
}
