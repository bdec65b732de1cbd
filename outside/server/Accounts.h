#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The game server's books: each player's bank as an account in cents, the stakes of the rounds in
// play held in escrow, and the house's takings, in one SQLite database. Every change is one
// transaction, written through to the disk before it is reported, so a crash loses no settled
// round and applies none twice; stakes of a round that was never settled go back to their
// players when the books are opened again. Names and amounts reach the database only as bound
// values, through statements prepared once.
//
// Grouped, the changes of one server step share one transaction, which CommitGroup ends: one disk
// sync for all of them. Each change is also kept, with the table that made it, until its commit
// stands, so that a commit that failed can be tried again as it was, or given up.
class Accounts
{
public:
    // The bank a player's first write opens an account with, in whole dollars.
    static constexpr int64_t kGrantDollars = 5000;

    enum class WriteResult
    {
        Granted,  // a missing or empty account opened with the grant
        Accepted, // the client's figure is the server's
        Refused,  // any other figure: the server's stands
        Failed,   // the database could not be read or written
    };

    struct Payout
    {
        std::string name;
        int64_t cents = 0; // what the round gives back: stake and winnings, 0 for a loss
    };

    struct Audit
    {
        bool balanced = false;
        int64_t accounts = 0;
        int64_t escrow = 0;
        int64_t house = 0;
        int64_t grants = 0;
    };

    Accounts() = default;
    Accounts(const Accounts&) = delete;
    Accounts& operator=(const Accounts&) = delete;
    ~Accounts();

    // Opens folder/accounts.db, creating it when missing, and refunds the stakes of unsettled
    // rounds. False, with the reason in error, for a file that is damaged or not such a database.
    bool Open(const std::string& folder, std::string& error);
    // Opens an existing folder/accounts.db to read only, refunding nothing, so that the books of
    // a running server can be audited; false for a file that is missing, damaged or foreign.
    bool OpenToAudit(const std::string& folder, std::string& error);
    void Close();
    bool IsOpen() const { return db != nullptr; }

    // The balance in cents; -1 when the player has no account or it cannot be read.
    int64_t Balance(const std::string& name) const;
    // The balance as the client is told it: whole dollars, -1 when there is no account.
    int64_t BalanceDollars(const std::string& name) const;

    // A client's write of its own bank, in whole dollars.
    WriteResult ClientWrite(const std::string& name, int64_t dollars);
    int RefusedWrites() const { return refusedWrites; }

    // A new round's key; 0 when it cannot be written.
    int64_t BeginRound();
    // How many rounds these books have ever begun: the key of the last one, 0 for fresh books.
    int64_t RoundsBegun() const;
    // Moves a stake from the player's account into the round's escrow; false when the account is
    // missing or short, the round is unknown or settled, or the amount is not positive.
    bool Escrow(int64_t round, const std::string& name, int64_t cents);
    // Clears the round's escrow: each payout to its player, the rest to the house (which pays
    // when the payouts exceed the stakes). Applied once: false for a round already settled, an
    // unknown one, a negative payout or a player without an account, changing nothing.
    bool Settle(int64_t round, const std::vector<Payout>& payouts);

    // Whether accounts, escrow and house together hold exactly what was granted.
    Audit Check() const;

    // From now on the changes share one transaction until CommitGroup.
    void SetGrouped(bool grouped);
    // The table whose changes follow, -1 for none.
    void SetWriter(int32_t table) { writer = table; }
    // Commits the changes made since the last commit; true when they stand or there were none.
    // When false, nothing of them is on the books and they are kept for RetryGroup.
    bool CommitGroup();
    // Makes the kept changes again, in order, and commits them; false when that fails too.
    bool RetryGroup();
    // Forgets the kept changes; the tables that made them.
    std::set<int32_t> AbandonGroup();
    // Gives back every stake of the tables' rounds that are not settled and closes those rounds,
    // in one transaction; false when it cannot be committed, the stakes staying in escrow.
    bool VoidRounds(const std::set<int32_t>& tables);
    // Unsynced, a commit no longer waits for the disk: for fuzzing and tests that play many
    // rounds, never for a server, whose settlements reported must be on the disk.
    void SetSynced(bool synced);
    // A storage that refuses some commits, for tests: asked before each commit, true fails it.
    void SetCommitFault(std::function<bool()> fault);

private:
    struct Change
    {
        int32_t writer = -1;
        std::function<bool(Accounts&)> redo;
    };

    sqlite3_stmt* Prepared(const char* sql) const;
    void Keep(std::function<bool(Accounts&)> redo);
    bool RefundRound(int64_t round) const;
    bool IsIntact(bool created) const;
    bool Execute(const char* sql) const;
    bool Begin();
    bool Commit();
    void Rollback();
    bool CreateSchema();
    bool RefundUnsettled();
    int64_t Sum(const char* sql) const;
    bool Credit(const std::string& name, int64_t cents) const;

    sqlite3* db = nullptr;
    int refusedWrites = 0;
    // Statements by their text, which is always a literal of this class.
    mutable std::map<const char*, sqlite3_stmt*> statements;
    bool grouped = false;
    bool inGroup = false;
    bool redoing = false;
    int32_t writer = -1;
    std::vector<Change> changes;
    // The table of each round begun and not yet known to be settled on the disk.
    std::map<int64_t, int32_t> roundTables;
    std::vector<int64_t> settledInGroup;
    std::function<bool()> commitFault;
};
