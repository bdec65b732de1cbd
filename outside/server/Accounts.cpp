/*
 * Moves money in whole cents between accounts, escrow and house, so that together they equal the
 * grants. A change runs between Begin and Commit, is rolled back when a step of it fails, and then
 * passes Keep a function that repeats it. Ungrouped, Commit ends the transaction; grouped, it only
 * releases a savepoint and CommitGroup ends the transaction for the whole step. When that fails,
 * RetryGroup replays the kept changes, or AbandonGroup drops them and names the tables whose
 * rounds VoidRounds can then refund. Open or OpenToAudit comes first, and both start from a closed
 * state.
 */
#include "outside/server/Accounts.h"

#include <ctime>
#include <sqlite3.h>

namespace
{
// CreateSchema writes this into the file and IsIntact compares it, so raising it makes existing
// books be refused until there is a way to convert them.
constexpr int kSchemaVersion = 1;

// One prepared statement of the books' with its values bound in order; reset for its next use
// when it goes.
class Statement
{
public:
    explicit Statement(sqlite3_stmt* statement) : statement(statement) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement()
    {
        // The handle is shared through the cache in Prepared, so it must go back rewound; a reset
        // alone would keep the old bindings.
        if (statement)
            sqlite3_reset(statement), sqlite3_clear_bindings(statement);
    }

    template <typename... Values> Statement& Bind(const Values&... values)
    {
        // SQLite counts parameters from 1, and the fold runs left to right: Bind(cents, name,
        // cents) fills the first, second and third question mark.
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
        // The mark is not cleared again, so a value that failed to bind makes Run false even when
        // the step itself went through.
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
        // SQLITE_TRANSIENT has SQLite copy the text at once, so the caller's string need not
        // outlive the call.
        failed |= !statement ||
                  sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()),
                                    SQLITE_TRANSIENT) != SQLITE_OK;
    }

    // Borrowed from the cache; Close finalizes it.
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
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed; it is null only when memory ran out.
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
    // The order matters: foreign_keys is set per connection and has no effect inside a
    // transaction, so it precedes CreateSchema, and RefundUnsettled needs the tables to exist.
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
    Statement check(Prepared("PRAGMA quick_check"));
    if (!check.Step() || check.Text(0) != "ok")
        return false;
    Statement version(Prepared("PRAGMA user_version"));
    // An unreadable version becomes -1, which matches neither accepted case.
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
    // No schema is created here, so version 0, which Open takes for a new file, is refused.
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
    // Statements go first, because sqlite3_close refuses a connection that still has some.
    for (const auto& [sql, statement] : statements)
        sqlite3_finalize(statement);
    statements.clear();
    if (db)
        sqlite3_close(db);
    db = nullptr;
    // Grouping ends with the connection, and Open calls Close, so SetGrouped has to be called
    // again after opening. Changes of a group still open are lost: SQLite rolls them back.
    grouped = inGroup = redoing = false;
    changes.clear();
    roundTables.clear();
    settledInGroup.clear();
}

sqlite3_stmt* Accounts::Prepared(const char* sql) const
{
    // The map compares pointers, not characters. A text built at run time could reuse the address
    // of an earlier one and get the wrong statement, so CreateSchema runs its script without this
    // cache.
    const auto known = statements.find(sql);
    if (known != statements.end())
        return known->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK)
    {
        // A failure is not cached, so the next call prepares the text again.
        sqlite3_finalize(statement);
        return nullptr;
    }
    statements.emplace(sql, statement);
    return statement;
}

bool Accounts::Execute(const char* sql) const
{
    return Statement(Prepared(sql)).Run();
}

// Immediate, so that a second writer waits at the start rather than failing half way. Grouped,
// the step's transaction opens with its first change, and each change is a savepoint in it, so
// that one refused change takes back only its own writes.
bool Accounts::Begin()
{
    if (!grouped)
        return Execute("BEGIN IMMEDIATE");
    if (!inGroup && !Execute("BEGIN IMMEDIATE"))
        return false;
    // Set before the savepoint is tried: the transaction is open by now, and CommitGroup has to
    // end it even if the savepoint fails.
    inGroup = true;
    return Execute("SAVEPOINT change");
}

bool Accounts::Commit()
{
    // Releasing only merges the change into the step's transaction; it is not on the disk until
    // CommitGroup succeeds.
    if (grouped)
        return Execute("RELEASE change");
    if (Execute("COMMIT"))
        return true;
    Rollback();
    return false;
}

void Accounts::Rollback()
{
    // ROLLBACK TO undoes the writes but leaves the savepoint in place; the release removes it, so
    // that the next change starts at the same level.
    if (grouped)
        Execute("ROLLBACK TO change"), Execute("RELEASE change");
    else if (!sqlite3_get_autocommit(db))
        Execute("ROLLBACK");
}

bool Accounts::CreateSchema()
{
    // Tables and version are committed together, so a crash leaves either an empty database of
    // version 0 or a complete one. On existing books the IF NOT EXISTS and OR IGNORE clauses leave
    // the rows alone.
    const std::string script = std::string("BEGIN IMMEDIATE;") + kSchema +
                               "PRAGMA user_version = " + std::to_string(kSchemaVersion) +
                               ";COMMIT;";
    if (sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    Rollback();
    return false;
}

// Stakes of rounds the server never settled (it stopped or crashed mid-round) go back to their
// players, and those rounds are closed, all at once.
bool Accounts::RefundUnsettled()
{
    if (!Begin())
        return false;
    // The stakes are paid back before their rows are deleted, and the rounds are closed last
    // because both earlier statements find them by settled = 0. A player with 700 cents and open
    // stakes of 200 and 300 ends with 1200. The outer WHERE keeps out players without stakes,
    // whose sum would be NULL and break the NOT NULL rule.
    const bool refunded =
        Statement(
            Prepared("UPDATE accounts SET cents = cents + (SELECT SUM(e.cents) FROM escrow e "
                     "JOIN rounds r ON r.id = e.round WHERE r.settled = 0 AND e.name = "
                     "accounts.name) WHERE name IN (SELECT e.name FROM escrow e JOIN rounds r ON "
                     "r.id = e.round WHERE r.settled = 0)"))
            .Run() &&
        Statement(
            Prepared("DELETE FROM escrow WHERE round IN (SELECT id FROM rounds WHERE settled = 0)"))
            .Run() &&
        Statement(Prepared("UPDATE rounds SET settled = 1 WHERE settled = 0")).Run();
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
    Statement query(Prepared("SELECT cents FROM accounts WHERE name = ?"));
    return query.Bind(name).Step() ? query.Column(0) : -1;
}

int64_t Accounts::BalanceDollars(const std::string& name) const
{
    const int64_t cents = Balance(name);
    // The negative case is tested first because -1 / 100 is 0 in C++, which would read as an empty
    // account. 12345 cents are told as 123 dollars.
    return cents < 0 ? -1 : cents / 100;
}

Accounts::WriteResult Accounts::ClientWrite(const std::string& name, int64_t dollars)
{
    if (!db)
        return WriteResult::Failed;
    // The comparison is in whole dollars: with 12345 cents on the books a write of 123 is accepted
    // and the 45 cents stay. With 50 cents, 0 is accepted but 5000 is refused, since the account
    // is not empty.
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
    // The upsert serves both a missing account and one at 0. The grants row goes in with it, since
    // Check compares the money held with the sum of the grants.
    const bool granted =
        Statement(Prepared("INSERT INTO accounts(name, cents) VALUES (?, ?) "
                           "ON CONFLICT(name) DO UPDATE SET cents = cents + excluded.cents"))
            .Bind(name, kGrantCents)
            .Run() &&
        Statement(Prepared("INSERT INTO grants(name, cents, granted_at) VALUES (?, ?, ?)"))
            .Bind(name, kGrantCents, static_cast<int64_t>(std::time(nullptr)))
            .Run();
    if (!granted)
    {
        Rollback();
        return WriteResult::Failed;
    }
    if (!Commit())
        return WriteResult::Failed;
    // The replay must end in Granted again, the answer already given; any other result means the
    // books differ from what the caller was told. The values are captured as copies because the
    // function outlives this call.
    Keep([name, dollars](Accounts& books)
         { return books.ClientWrite(name, dollars) == WriteResult::Granted; });
    return WriteResult::Granted;
}

int64_t Accounts::BeginRound()
{
    if (!db || !Begin())
        return 0;
    if (!Statement(Prepared("INSERT INTO rounds(settled) VALUES (0)")).Run())
    {
        Rollback();
        return 0;
    }
    // Read before another insert on this connection can replace it. Keys start at 1, which leaves
    // 0 free to mean failure. The key counter is rolled back with the transaction, so a replay in
    // the same order can arrive at the same key.
    const int64_t round = sqlite3_last_insert_rowid(db);
    if (!Commit())
        return 0;
    // Only a step's books can void a table's rounds, and need to know whose they are.
    if (grouped)
        roundTables[round] = writer;
    // Made again after a failed commit, the round must get the same key the table was told.
    Keep([round](Accounts& books) { return books.BeginRound() == round; });
    return round;
}

int64_t Accounts::RoundsBegun() const
{
    return db ? Sum("SELECT COALESCE(MAX(id), 0) FROM rounds") : 0;
}

bool Accounts::Escrow(int64_t round, const std::string& name, int64_t cents)
{
    // The amount is checked before Begin, so that a refusal here leaves no transaction or
    // savepoint open.
    if (!db || cents <= 0 || !Begin())
        return false;
    Statement open(Prepared("SELECT 1 FROM rounds WHERE id = ? AND settled = 0"));
    const bool roundOpen = open.Bind(round).Step();
    Statement debit(
        Prepared("UPDATE accounts SET cents = cents - ? WHERE name = ? AND cents >= ?"));
    // The balance test is part of the UPDATE: with 300 cents and a stake of 500 no row changes,
    // and the count of changed rows shows it. The count is read before the INSERT, which would
    // replace it.
    const bool moved =
        roundOpen && debit.Bind(cents, name, cents).Run() && sqlite3_changes(db) == 1 &&
        Statement(Prepared("INSERT INTO escrow(round, name, cents) VALUES (?, ?, ?)"))
            .Bind(round, name, cents)
            .Run();
    if (!moved)
    {
        Rollback();
        return false;
    }
    if (!Commit())
        return false;
    Keep([round, name, cents](Accounts& books) { return books.Escrow(round, name, cents); });
    return true;
}

// Opens no transaction and relies on the one Settle has begun. An unknown name changes no row and
// gives false; a payout of 0 still matches its row and counts as one.
bool Accounts::Credit(const std::string& name, int64_t cents) const
{
    return Statement(Prepared("UPDATE accounts SET cents = cents + ? WHERE name = ?"))
               .Bind(cents, name)
               .Run() &&
           sqlite3_changes(db) == 1;
}

bool Accounts::Settle(int64_t round, const std::vector<Payout>& payouts)
{
    if (!db || !Begin())
        return false;
    // Marking the round settled first makes a second settlement of it change no row.
    bool settled = Statement(Prepared("UPDATE rounds SET settled = 1 WHERE id = ? AND settled = 0"))
                       .Bind(round)
                       .Run() &&
                   sqlite3_changes(db) == 1;
    Statement stakes(Prepared("SELECT COALESCE(SUM(cents), 0) FROM escrow WHERE round = ?"));
    // Starts at the stakes and loses each payout: stakes of 1000 and 500 with payouts of 2000 and
    // 0 leave -500, which the house pays.
    int64_t toHouse = settled && stakes.Bind(round).Step() ? stakes.Column(0) : 0;
    for (const Payout& payout : payouts)
    {
        // After the first failure the remaining credits are skipped, and the rollback below takes
        // back those already made.
        settled = settled && payout.cents >= 0 && Credit(payout.name, payout.cents);
        toHouse -= payout.cents;
    }
    settled = settled &&
              Statement(Prepared("UPDATE house SET cents = cents + ? WHERE id = 0"))
                  .Bind(toHouse)
                  .Run() &&
              Statement(Prepared("DELETE FROM escrow WHERE round = ?")).Bind(round).Run();
    if (!settled)
    {
        Rollback();
        return false;
    }
    if (!Commit())
        return false;
    // The round stays in roundTables until the group's commit stands; if that fails, it is
    // unsettled again and VoidRounds must still find it.
    if (grouped)
        settledInGroup.push_back(round);
    Keep([round, payouts](Accounts& books) { return books.Settle(round, payouts); });
    return true;
}

int64_t Accounts::Sum(const char* sql) const
{
    Statement query(Prepared(sql));
    return query.Step() ? query.Column(0) : 0;
}

Accounts::Audit Accounts::Check() const
{
    Audit audit;
    if (!db)
        return audit;
    // One read transaction, so that the four sums see the same books; a step's open one already is.
    const bool ownTransaction = sqlite3_get_autocommit(db) != 0;
    // A plain BEGIN takes no write lock, unlike the immediate one in Begin, so it also works on
    // books opened read-only.
    if (ownTransaction && !Execute("BEGIN"))
        return audit;
    audit.accounts = Sum("SELECT COALESCE(SUM(cents), 0) FROM accounts");
    audit.escrow = Sum("SELECT COALESCE(SUM(cents), 0) FROM escrow");
    audit.house = Sum("SELECT cents FROM house WHERE id = 0");
    audit.grants = Sum("SELECT COALESCE(SUM(cents), 0) FROM grants");
    if (ownTransaction)
        Execute("COMMIT");
    // After one grant of 500000 cents and a stake of 20000 in play, 480000 + 20000 + 0 equals
    // 500000.
    audit.balanced = audit.accounts + audit.escrow + audit.house == audit.grants;
    return audit;
}

void Accounts::Keep(std::function<bool(Accounts&)> redo)
{
    // During a replay nothing is added, since RetryGroup is walking this very list and already
    // holds the change.
    if (grouped && !redoing)
        changes.push_back({writer, std::move(redo)});
}

void Accounts::SetGrouped(bool grouping)
{
    // The open transaction is ended under the old mode, because grouped decides whether Commit and
    // Rollback act on a savepoint or on the whole transaction.
    CommitGroup();
    grouped = grouping;
}

bool Accounts::CommitGroup()
{
    if (!inGroup)
        return true;
    // Lowered for both outcomes, so that the next Begin, a replay's included, opens a new
    // transaction.
    inGroup = false;
    if (!Execute("COMMIT"))
    {
        // A commit that failed on the disk may leave the transaction open; its writes go.
        if (!sqlite3_get_autocommit(db))
            Execute("ROLLBACK");
        return false;
    }
    // Only a commit that stands lets go of the changes and of the rounds they settled; the failure
    // path above leaves both lists for RetryGroup.
    changes.clear();
    for (const int64_t round : settledInGroup)
        roundTables.erase(round);
    settledInGroup.clear();
    return true;
}

bool Accounts::RetryGroup()
{
    // Each replayed Settle enters its round again, so keeping the old entries would double them.
    settledInGroup.clear();
    redoing = true;
    const int32_t was = writer;
    bool redone = true;
    for (const Change& change : changes)
    {
        // BeginRound records the writer as the round's table, so each change is replayed under the
        // table that made it.
        writer = change.writer;
        // Once one change fails the later ones are not tried, as they may build on it.
        redone = redone && change.redo(*this);
    }
    writer = was;
    redoing = false;
    if (redone)
        return CommitGroup();
    // A partial replay is dropped whole. The changes stay kept, so the caller can retry again or
    // call AbandonGroup.
    if (inGroup && !sqlite3_get_autocommit(db))
        Execute("ROLLBACK");
    inGroup = false;
    return false;
}

std::set<int32_t> Accounts::AbandonGroup()
{
    if (inGroup && !sqlite3_get_autocommit(db))
        Execute("ROLLBACK");
    inGroup = false;
    // Collected before the changes are cleared. roundTables is left as it is, because VoidRounds
    // looks up these tables' rounds there.
    std::set<int32_t> tables;
    for (const Change& change : changes)
        tables.insert(change.writer);
    changes.clear();
    settledInGroup.clear();
    return tables;
}

bool Accounts::RefundRound(int64_t round) const
{
    // Runs inside the transaction of VoidRounds. The sum covers a player with several stakes in
    // the round. A key whose BeginRound was rolled back matches no row, and the three statements
    // still succeed.
    return Statement(Prepared("UPDATE accounts SET cents = cents + (SELECT SUM(e.cents) FROM "
                              "escrow e WHERE e.round = ? AND e.name = accounts.name) WHERE name "
                              "IN (SELECT name FROM escrow WHERE round = ?)"))
               .Bind(round, round)
               .Run() &&
           Statement(Prepared("DELETE FROM escrow WHERE round = ?")).Bind(round).Run() &&
           Statement(Prepared("UPDATE rounds SET settled = 1 WHERE id = ?")).Bind(round).Run();
}

bool Accounts::VoidRounds(const std::set<int32_t>& tables)
{
    // Opens its own transaction instead of using Begin, so the refunds are committed here even in
    // grouped mode and are not kept for a replay. SQLite does not nest transactions, so a step
    // still open has to be committed or abandoned first.
    if (!db || inGroup || !Execute("BEGIN IMMEDIATE"))
        return false;
    std::vector<int64_t> voided;
    bool refunded = true;
    for (const auto& [round, table] : roundTables)
        if (tables.count(table) > 0)
        {
            // Only noted here and erased after the commit: a failure leaves the rounds listed for
            // another attempt, and erasing now would break the loop over the map.
            voided.push_back(round);
            refunded = refunded && RefundRound(round);
        }
    if (!refunded || !Execute("COMMIT"))
    {
        if (!sqlite3_get_autocommit(db))
            Execute("ROLLBACK");
        return false;
    }
    for (const int64_t round : voided)
        roundTables.erase(round);
    return true;
}

void Accounts::SetSynced(bool synced)
{
    // SQLite does not change this setting inside a transaction, so no group may be open. Open sets
    // FULL again on each new connection.
    Execute(synced ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
}

void Accounts::SetCommitFault(std::function<bool()> fault)
{
    commitFault = std::move(fault);
    // A nonzero answer makes SQLite turn the COMMIT into a rollback. The hook belongs to the
    // connection, so it is set after Open and is gone once the books are closed. An empty function
    // lets commits through.
    sqlite3_commit_hook(
        db,
        [](void* self) -> int
        {
            const auto& fault = static_cast<Accounts*>(self)->commitFault;
            return fault && fault() ? 1 : 0;
        },
        this);
}
