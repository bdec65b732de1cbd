#include "outside/server/Accounts.h"

#include <ctime>
#include <sqlite3.h>

namespace
{
constexpr int kSchemaVersion = 1;

// One prepared statement with its values bound in order; finalized when it goes.
class Statement
{
public:
    Statement(sqlite3* db, const char* sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
            statement = nullptr;
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    template <typename... Values> Statement& Bind(const Values&... values)
    {
        int index = 0;
        (BindOne(++index, values), ...);
        return *this;
    }

    // The next row (true) or the end; a failure reads as the end and marks the statement.
    bool Step()
    {
        if (!statement)
            return false;
        const int result = sqlite3_step(statement);
        failed |= result != SQLITE_ROW && result != SQLITE_DONE;
        return result == SQLITE_ROW;
    }
    // Runs a statement that returns no rows; true when it ran.
    bool Run()
    {
        Step();
        return Ok();
    }
    bool Ok() const { return statement && !failed; }
    int64_t Column(int index) const { return sqlite3_column_int64(statement, index); }
    std::string Text(int index) const
    {
        const unsigned char* text = sqlite3_column_text(statement, index);
        return text ? reinterpret_cast<const char*>(text) : "";
    }

private:
    void BindOne(int index, int64_t value)
    {
        failed |= !statement || sqlite3_bind_int64(statement, index, value) != SQLITE_OK;
    }
    void BindOne(int index, const std::string& value)
    {
        failed |= !statement ||
                  sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()),
                                    SQLITE_TRANSIENT) != SQLITE_OK;
    }

    sqlite3_stmt* statement = nullptr;
    bool failed = false;
};

// The books. The house's row is created with the schema; money never leaves these tables except
// through grants coming in.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts(
    name TEXT PRIMARY KEY,
    cents INTEGER NOT NULL CHECK (cents >= 0));
CREATE TABLE IF NOT EXISTS grants(
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    cents INTEGER NOT NULL CHECK (cents > 0),
    granted_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS rounds(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    settled INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS escrow(
    round INTEGER NOT NULL REFERENCES rounds(id),
    name TEXT NOT NULL REFERENCES accounts(name),
    cents INTEGER NOT NULL CHECK (cents > 0));
CREATE INDEX IF NOT EXISTS escrow_by_round ON escrow(round);
CREATE TABLE IF NOT EXISTS house(
    id INTEGER PRIMARY KEY CHECK (id = 0),
    cents INTEGER NOT NULL);
INSERT OR IGNORE INTO house(id, cents) VALUES (0, 0);
)";
} // namespace

Accounts::~Accounts()
{
    Close();
}

bool Accounts::Open(const std::string& folder, std::string& error)
{
    Close();
    const std::string path = folder + "/accounts.db";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
    {
        error = "cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        Close();
        return false;
    }
    sqlite3_busy_timeout(db, 5000);
    if (!IsIntact(true))
    {
        error = path + " is damaged or is not an accounts database: " + sqlite3_errmsg(db);
        Close();
        return false;
    }
    if (!Execute("PRAGMA journal_mode = WAL") || !Execute("PRAGMA synchronous = FULL") ||
        !Execute("PRAGMA foreign_keys = ON") || !CreateSchema() || !RefundUnsettled())
    {
        error = path + ": " + sqlite3_errmsg(db);
        Close();
        return false;
    }
    return true;
}

// A file that is not a database, one whose pages are damaged or books of another version are
// refused before anything is written to them.
// A database just created has no schema version yet; any other must have ours.
bool Accounts::IsIntact(bool created) const
{
    Statement check(db, "PRAGMA quick_check");
    if (!check.Step() || check.Text(0) != "ok")
        return false;
    Statement version(db, "PRAGMA user_version");
    const int64_t found = version.Step() ? version.Column(0) : -1;
    return (created && found == 0) || found == kSchemaVersion;
}

bool Accounts::OpenToAudit(const std::string& folder, std::string& error)
{
    Close();
    const std::string path = folder + "/accounts.db";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
        error = "cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        Close();
        return false;
    }
    sqlite3_busy_timeout(db, 5000);
    if (!IsIntact(false))
    {
        error = path + " is damaged or is not an accounts database";
        Close();
        return false;
    }
    return true;
}

void Accounts::Close()
{
    if (db)
        sqlite3_close(db);
    db = nullptr;
}

bool Accounts::Execute(const char* sql) const
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Immediate, so that a second writer waits at the start rather than failing half way.
bool Accounts::Begin() const
{
    return Execute("BEGIN IMMEDIATE");
}

bool Accounts::Commit() const
{
    if (Execute("COMMIT"))
        return true;
    Rollback();
    return false;
}

void Accounts::Rollback() const
{
    Execute("ROLLBACK");
}

bool Accounts::CreateSchema()
{
    if (!Begin())
        return false;
    if (!Execute(kSchema) ||
        !Execute(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str()))
    {
        Rollback();
        return false;
    }
    return Commit();
}

// Stakes of rounds the server never settled (it stopped or crashed mid-round) go back to their
// players, and those rounds are closed, all at once.
bool Accounts::RefundUnsettled()
{
    if (!Begin())
        return false;
    const bool refunded =
        Statement(db, "UPDATE accounts SET cents = cents + (SELECT SUM(e.cents) FROM escrow e "
                      "JOIN rounds r ON r.id = e.round WHERE r.settled = 0 AND e.name = "
                      "accounts.name) WHERE name IN (SELECT e.name FROM escrow e JOIN rounds r ON "
                      "r.id = e.round WHERE r.settled = 0)")
            .Run() &&
        Statement(db, "DELETE FROM escrow WHERE round IN (SELECT id FROM rounds WHERE settled = 0)")
            .Run() &&
        Statement(db, "UPDATE rounds SET settled = 1 WHERE settled = 0").Run();
    if (!refunded)
    {
        Rollback();
        return false;
    }
    return Commit();
}

int64_t Accounts::Balance(const std::string& name) const
{
    if (!db)
        return -1;
    Statement query(db, "SELECT cents FROM accounts WHERE name = ?");
    return query.Bind(name).Step() ? query.Column(0) : -1;
}

int64_t Accounts::BalanceDollars(const std::string& name) const
{
    const int64_t cents = Balance(name);
    return cents < 0 ? -1 : cents / 100;
}

Accounts::WriteResult Accounts::ClientWrite(const std::string& name, int64_t dollars)
{
    if (!db)
        return WriteResult::Failed;
    const int64_t cents = Balance(name);
    // An account that is down to nothing is still written as it stands; only one that does not
    // exist yet has no bank to agree with.
    if (cents >= 0 && dollars == cents / 100)
        return WriteResult::Accepted;
    if (cents > 0 || dollars != kGrantDollars)
    {
        ++refusedWrites;
        return WriteResult::Refused;
    }
    constexpr int64_t kGrantCents = kGrantDollars * 100;
    if (!Begin())
        return WriteResult::Failed;
    const bool granted =
        Statement(db, "INSERT INTO accounts(name, cents) VALUES (?, ?) "
                      "ON CONFLICT(name) DO UPDATE SET cents = cents + excluded.cents")
            .Bind(name, kGrantCents)
            .Run() &&
        Statement(db, "INSERT INTO grants(name, cents, granted_at) VALUES (?, ?, ?)")
            .Bind(name, kGrantCents, static_cast<int64_t>(std::time(nullptr)))
            .Run();
    if (!granted)
    {
        Rollback();
        return WriteResult::Failed;
    }
    return Commit() ? WriteResult::Granted : WriteResult::Failed;
}

int64_t Accounts::BeginRound()
{
    if (!db || !Statement(db, "INSERT INTO rounds(settled) VALUES (0)").Run())
        return 0;
    return sqlite3_last_insert_rowid(db);
}

int64_t Accounts::RoundsBegun() const
{
    return db ? Sum("SELECT COALESCE(MAX(id), 0) FROM rounds") : 0;
}

bool Accounts::Escrow(int64_t round, const std::string& name, int64_t cents)
{
    if (!db || cents <= 0 || !Begin())
        return false;
    Statement open(db, "SELECT 1 FROM rounds WHERE id = ? AND settled = 0");
    const bool roundOpen = open.Bind(round).Step();
    Statement debit(db, "UPDATE accounts SET cents = cents - ? WHERE name = ? AND cents >= ?");
    const bool moved = roundOpen && debit.Bind(cents, name, cents).Run() &&
                       sqlite3_changes(db) == 1 &&
                       Statement(db, "INSERT INTO escrow(round, name, cents) VALUES (?, ?, ?)")
                           .Bind(round, name, cents)
                           .Run();
    if (!moved)
    {
        Rollback();
        return false;
    }
    return Commit();
}

bool Accounts::Credit(const std::string& name, int64_t cents) const
{
    return Statement(db, "UPDATE accounts SET cents = cents + ? WHERE name = ?")
               .Bind(cents, name)
               .Run() &&
           sqlite3_changes(db) == 1;
}

bool Accounts::Settle(int64_t round, const std::vector<Payout>& payouts)
{
    if (!db || !Begin())
        return false;
    // Marking the round settled first makes a second settlement of it change no row.
    bool settled = Statement(db, "UPDATE rounds SET settled = 1 WHERE id = ? AND settled = 0")
                       .Bind(round)
                       .Run() &&
                   sqlite3_changes(db) == 1;
    Statement stakes(db, "SELECT COALESCE(SUM(cents), 0) FROM escrow WHERE round = ?");
    int64_t toHouse = settled && stakes.Bind(round).Step() ? stakes.Column(0) : 0;
    for (const Payout& payout : payouts)
    {
        settled = settled && payout.cents >= 0 && Credit(payout.name, payout.cents);
        toHouse -= payout.cents;
    }
    settled =
        settled &&
        Statement(db, "UPDATE house SET cents = cents + ? WHERE id = 0").Bind(toHouse).Run() &&
        Statement(db, "DELETE FROM escrow WHERE round = ?").Bind(round).Run();
    if (!settled)
    {
        Rollback();
        return false;
    }
    return Commit();
}

int64_t Accounts::Sum(const char* sql) const
{
    Statement query(db, sql);
    return query.Step() ? query.Column(0) : 0;
}

Accounts::Audit Accounts::Check() const
{
    Audit audit;
    if (!db)
        return audit;
    // One read transaction, so that the four sums see the same books.
    if (!Execute("BEGIN"))
        return audit;
    audit.accounts = Sum("SELECT COALESCE(SUM(cents), 0) FROM accounts");
    audit.escrow = Sum("SELECT COALESCE(SUM(cents), 0) FROM escrow");
    audit.house = Sum("SELECT cents FROM house WHERE id = 0");
    audit.grants = Sum("SELECT COALESCE(SUM(cents), 0) FROM grants");
    Execute("COMMIT");
    audit.balanced = audit.accounts + audit.escrow + audit.house == audit.grants;
    return audit;
}
