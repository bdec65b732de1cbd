/*
 * Drives the ledger through client bank writes, staked rounds, reopening after a close or a kill,
 * and damaged files. ClientWrite and BalanceDollars work in whole dollars, while Balance, Escrow,
 * Settle and the audit work in cents, so $5000 appears as 500000. A round runs in a fixed order:
 * BeginRound gives the id, Escrow takes stakes out of accounts, and Settle pays each player the
 * amount listed and leaves the rest to the house. Most tests end on the audit, where accounts,
 * escrow and house must add up to the grants.
 */
#include "outside/server/Accounts.h"

#include "tests/server/BooksFixture.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using test_support::TemporaryFolder;
using WriteResult = Accounts::WriteResult;

using AccountsTest = BooksFixture;

// Only the grant opens an account, only an empty one is granted again, and any other figure is
// refused and counted, whatever the client believes.
TEST_F(AccountsTest, ClientWritesOpenWithTheGrantAndNeverSetTheBank)
{
    // The rows run in order against one account, so each depends on those before it: 4000 finds no
    // account and leaves the balance at -1, then 5000 opens it.
    const struct
    {
        int64_t dollars;
        WriteResult result;
        int64_t balance;
    } writes[] = {
        {4000, WriteResult::Refused, -1},    {5000, WriteResult::Granted, 5000},
        {5000, WriteResult::Accepted, 5000}, {9000, WriteResult::Refused, 5000},
        {-1, WriteResult::Refused, 5000},
    };
    for (const auto& write : writes)
    {
        EXPECT_EQ(books.ClientWrite("Ann", write.dollars), write.result) << write.dollars;
        EXPECT_EQ(books.BalanceDollars("Ann"), write.balance) << write.dollars;
    }
    // The refused rows are 4000, 9000 and -1.
    EXPECT_EQ(books.RefusedWrites(), 3);

    // Lost to the last cent, the account is empty: written as it stands, and the grant opens it
    // again. A bank of nothing opens no account that does not exist.
    const int64_t round = books.BeginRound();
    // The stake is the whole $5000 in cents, so settling it at 0 leaves an account that exists but
    // holds nothing.
    ASSERT_TRUE(books.Escrow(round, "Ann", 500000));
    ASSERT_TRUE(books.Settle(round, {{"Ann", 0}}));
    EXPECT_EQ(books.ClientWrite("Ann", 0), WriteResult::Accepted);
    EXPECT_EQ(books.ClientWrite("Zed", 0), WriteResult::Refused);
    EXPECT_EQ(books.BalanceDollars("Zed"), -1);
    EXPECT_EQ(books.ClientWrite("Ann", 5000), WriteResult::Granted);
    EXPECT_EQ(books.Balance("Ann"), 500000);
    ExpectBalanced();
}

TEST_F(AccountsTest, ARoundMovesStakesThroughEscrowAndSettlesOnce)
{
    ASSERT_EQ(books.ClientWrite("Ann", 5000), WriteResult::Granted);
    ASSERT_EQ(books.ClientWrite("Bob", 5000), WriteResult::Granted);
    const int64_t round = books.BeginRound();
    ASSERT_GT(round, 0);
    ASSERT_TRUE(books.Escrow(round, "Ann", 2500));
    ASSERT_TRUE(books.Escrow(round, "Bob", 10000));
    EXPECT_EQ(books.Balance("Ann"), 497500);
    EXPECT_EQ(books.Check().escrow, 12500);
    ExpectBalanced();

    // Ann's blackjack is paid 3 to 2 and Bob loses: the house nets 10000 - 3750.
    ASSERT_TRUE(books.Settle(round, {{"Ann", 6250}, {"Bob", 0}}));
    // Settle takes the full amount coming back, stake included: 2500 + 3750 = 6250, and 497500 +
    // 6250 = 503750.
    EXPECT_EQ(books.Balance("Ann"), 503750);
    EXPECT_EQ(books.Balance("Bob"), 490000);
    EXPECT_EQ(books.Check().house, 6250);
    EXPECT_EQ(books.Check().escrow, 0);
    EXPECT_FALSE(books.Settle(round, {{"Ann", 6250}, {"Bob", 0}}));
    EXPECT_FALSE(books.Escrow(round, "Ann", 100)) << "a settled round takes no stake";
    EXPECT_EQ(books.Balance("Ann"), 503750);
    ExpectBalanced();
}

// A refused stake or settlement changes nothing at all.
TEST_F(AccountsTest, RefusedStakesAndSettlementsChangeNothing)
{
    ASSERT_EQ(books.ClientWrite("Ann", 5000), WriteResult::Granted);
    const int64_t round = books.BeginRound();
    EXPECT_FALSE(books.Escrow(round, "Ann", 500001)) << "more than the account";
    EXPECT_FALSE(books.Escrow(round, "Ann", 0));
    EXPECT_FALSE(books.Escrow(round, "Ann", -100));
    EXPECT_FALSE(books.Escrow(round, "Nobody", 100));
    EXPECT_FALSE(books.Escrow(round + 1, "Ann", 100)) << "a round never begun";
    EXPECT_EQ(books.Balance("Ann"), 500000);

    ASSERT_TRUE(books.Escrow(round, "Ann", 1000));
    EXPECT_FALSE(books.Settle(round, {{"Ann", -1}}));
    // Ann's entry could be paid on its own, but Nobody staked nothing, so the whole settlement has
    // to fail. Her balance stays at 500000 - 1000, and the stake still in escrow lets the valid
    // settlement below succeed.
    EXPECT_FALSE(books.Settle(round, {{"Ann", 2000}, {"Nobody", 1000}}));
    EXPECT_EQ(books.Balance("Ann"), 499000);
    EXPECT_EQ(books.Check().escrow, 1000);
    EXPECT_TRUE(books.Settle(round, {{"Ann", 2000}}));
    EXPECT_EQ(books.Balance("Ann"), 501000);
    EXPECT_EQ(books.Check().house, -1000);
    ExpectBalanced();
}

TEST_F(AccountsTest, StakesOfARoundNeverSettledGoBackWhenTheBooksOpen)
{
    ASSERT_EQ(books.ClientWrite("Ann", 5000), WriteResult::Granted);
    const int64_t settled = books.BeginRound();
    ASSERT_TRUE(books.Escrow(settled, "Ann", 1000));
    ASSERT_TRUE(books.Settle(settled, {{"Ann", 0}}));
    const int64_t open = books.BeginRound();
    ASSERT_TRUE(books.Escrow(open, "Ann", 3000));
    ASSERT_TRUE(books.Escrow(open, "Ann", 500));
    books.Close();

    ASSERT_TRUE(Reopen());
    // Only the settled loss of 1000 is gone; both stakes of the open round, 3000 and 500, are
    // back.
    EXPECT_EQ(books.Balance("Ann"), 499000);
    EXPECT_EQ(books.Check().escrow, 0);
    EXPECT_EQ(books.Check().house, 1000);
    EXPECT_FALSE(books.Settle(open, {{"Ann", 7000}})) << "a refunded round is closed";
    ExpectBalanced();
}

// A server killed at any moment of a busy table: what it committed stays, what it did not is
// gone or refunded, and the books balance when they are opened again.
TEST_F(AccountsTest, AServerKilledMidRoundLeavesBalancedBooks)
{
    // The books are closed before each fork, so the child opens the folder through its own
    // Accounts and shares no open ledger with the parent.
    books.Close();
    for (int attempt = 0; attempt < 4; ++attempt)
    {
        // The child says when every player has an account, so a slow machine still kills it
        // only once the whole table has played.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            close(ready[0]);
            Accounts server;
            std::string error;
            // _exit ends the child without running the test's teardown or destructors, which
            // belong to the parent.
            if (!server.Open(folder.Path().string(), error))
                _exit(1);
            for (int n = 0;; ++n)
            {
                const std::string name = "P" + std::to_string(n % 6);
                // Accounts outlive each kill, so a player is granted only when the balance is
                // negative, meaning no account. This keeps total grants at six through all four
                // attempts.
                if (server.Balance(name) < 0)
                    server.ClientWrite(name, Accounts::kGrantDollars);
                const int64_t round = server.BeginRound();
                server.Escrow(round, name, 100 + n % 900);
                // Every third round is left unsettled, so there are stakes in escrow for the
                // reopening to refund.
                if (n % 3 != 0)
                    server.Settle(round, {{name, (n % 5) * 100}});
                // Rounds 0 to 5 have given all six names an account by now.
                if (n == 6 && write(ready[1], "r", 1) != 1)
                    _exit(1);
            }
        }
        // With the parent's write end closed, a child that exits early makes the read return 0
        // instead of blocking forever.
        close(ready[1]);
        char signal = 0;
        ASSERT_EQ(read(ready[0], &signal, 1), 1);
        close(ready[0]);
        // The delay grows from 20 to 65 ms, so the kills land at different points of play.
        usleep(20000 + 15000 * attempt);
        kill(child, SIGKILL);
        // Waiting makes sure the child is gone before its files are opened again.
        waitpid(child, nullptr, 0);
        ASSERT_TRUE(Reopen());
        ExpectBalanced();
        EXPECT_EQ(books.Check().escrow, 0);
        books.Close();
    }
    ASSERT_TRUE(Reopen());
    EXPECT_EQ(books.Check().grants, 6 * Accounts::kGrantDollars * 100) << "the table played";
    EXPECT_NE(books.Check().house, 0);
}

TEST_F(AccountsTest, DamagedOrForeignFilesAreRefused)
{
    ASSERT_EQ(books.ClientWrite("Ann", 5000), WriteResult::Granted);
    books.Close();
    const std::filesystem::path path = folder.Path() / "accounts.db";
    // These side files could hold newer copies of the pages overwritten below, so they go first.
    std::filesystem::remove(folder.Path() / "accounts.db-wal");
    std::filesystem::remove(folder.Path() / "accounts.db-shm");
    std::string bytes = test_support::ReadFile(path);
    ASSERT_GT(bytes.size(), 4096u);

    std::string error;
    std::string damaged = bytes;
    // The first 4096 bytes stay intact, so the file still begins like a real database and the
    // damage lies further in.
    for (size_t i = 4096 + 8; i < std::min<size_t>(damaged.size(), 8192); ++i)
        damaged[i] = '\xA5';
    folder.Write("accounts.db", damaged);
    EXPECT_FALSE(books.Open(folder.Path().string(), error));
    EXPECT_FALSE(error.empty());

    folder.Write("accounts.db", std::string(8192, 'x'));
    // Cleared so that the message checked next can come only from this second Open.
    error.clear();
    EXPECT_FALSE(books.Open(folder.Path().string(), error));
    EXPECT_NE(error.find("accounts.db"), std::string::npos) << error;
    EXPECT_EQ(test_support::ReadFile(path), std::string(8192, 'x')) << "a refused file is kept";
}
} // namespace
