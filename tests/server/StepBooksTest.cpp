#include "outside/server/StepBooks.h"

#include "tests/support/HeadlessFixture.h"
#include "tools/netbot/BotTable.h"
#include "tools/netbot/GameBotTable.h"
#include "tools/netbot/PokerBotTable.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace
{
constexpr int32_t kBots = 4;
constexpr uint64_t kTurnMs = 1'000'000;
// The scripted rounds, whose commits are failed one by one, ten milliseconds a pass; then long
// enough for a failure to end in a void and for play to go on, a tenth of a second a pass.
constexpr int32_t kScriptPasses = 40;
constexpr int32_t kPasses = kScriptPasses + (StepBooks::kMostWaitMs + 2000) / 100;

// Four bots at a table of one game: a pass of the table, and the bank each was last told at a
// showdown, in cents, -1 when its bot does not keep it.
struct Players
{
    std::shared_ptr<void> table;
    ServerHall* hall = nullptr;
    std::function<void(uint64_t)> pass;
    std::function<int64_t(int32_t)> told;
};

Players SeatPlayers(Accounts& books, const std::string& game)
{
    if (game == "Blackjack")
    {
        auto table = std::make_shared<BotTable>(books, BjTableDealer::Settings{kTurnMs, 5});
        for (int32_t n = 0; n < kBots; ++n)
            table->Seat(BjSeatBot(n + 1, BjSeatBot::Manner::Valid));
        return {table, &table->Hall(), [table](uint64_t now) { table->Pass(now); },
                [table](int32_t n) { return table->Bot(n).LastBankCents(); }};
    }
    if (game == "Poker")
    {
        auto table = std::make_shared<PokerBotTable>(books, PokerTableDealer::Settings{kTurnMs, 9});
        for (int32_t n = 0; n < kBots; ++n)
            table->Seat(n + 1);
        return {table, &table->Hall(), [table](uint64_t now) { table->Pass(now); },
                [table](int32_t n)
                {
                    const int32_t bank = table->Bot(n).LastBank();
                    return bank < 0 ? int64_t{-1} : int64_t{bank} * 100;
                }};
    }
    auto table = std::make_shared<GameBotTable>(books, game, kTurnMs, 3);
    for (int32_t n = 0; n < kBots; ++n)
        table->Seat(TableSeatBot(n + 1));
    return {table, &table->Hall(), [table](uint64_t now) { table->Pass(now); },
            [](int32_t) { return int64_t{-1}; }};
}

enum class Fault
{
    Once,      // the k-th commit fails, and its retry stands
    UntilVoid, // every retry fails too, until the round is voided; the refund stands
    Lasting,   // the books can be written no more from the k-th commit on
};

struct Outcome
{
    int32_t commits = 0;
    int32_t scriptCommits = 0;
    bool voided = false;
};

// The scripted rounds of a game with the k-th commit failing as the fault says (0: none); what
// the books, the escrow and the players were told are checked against each other.
Outcome Play(const std::string& game, Fault fault, int32_t k)
{
    test_support::TemporaryFolder folder;
    Accounts books;
    std::string error;
    EXPECT_TRUE(books.Open(folder.Path().string(), error)) << error;
    books.SetSynced(false);
    Players players = SeatPlayers(books, game);
    StepBooks step(books, *players.hall);
    Outcome run;
    books.SetCommitFault(
        [&]
        {
            ++run.commits;
            if (k == 0 || run.commits < k)
                return false;
            return run.commits == k || fault == Fault::Lasting ||
                   (fault == Fault::UntilVoid && step.Waiting());
        });
    uint64_t now = 1;
    for (int32_t pass = 0; pass < kPasses; ++pass)
    {
        players.pass(now += pass < kScriptPasses ? 10 : 100);
        step.EndStep(now);
        if (pass + 1 == kScriptPasses)
            run.scriptCommits = run.commits;
    }
    const std::string what = game + " failing commit " + std::to_string(k);
    const std::vector<ServerHall::ClientId> seats = players.hall->SeatsAt(0);
    run.voided = std::all_of(seats.begin(), seats.end(), [](auto id) { return id == 0; });
    const Accounts::Audit audit = books.Check();
    EXPECT_TRUE(audit.balanced) << what;
    if (k > 0)
        EXPECT_EQ(run.voided, fault != Fault::Once) << what;
    if (fault == Fault::UntilVoid && k > 0)
        EXPECT_EQ(audit.escrow, 0) << what << ": the void's refund stands";
    // What stays in escrow goes back at the next start, and each player voided out has then
    // exactly the bank its last showdown told it.
    books.SetCommitFault(nullptr);
    books.Close();
    EXPECT_TRUE(books.Open(folder.Path().string(), error)) << error;
    const Accounts::Audit reopened = books.Check();
    EXPECT_TRUE(reopened.balanced && reopened.escrow == 0) << what;
    for (int32_t n = 0; n < kBots && run.voided; ++n)
        if (const int64_t told = players.told(n); told >= 0)
            EXPECT_EQ(books.Balance(BotTable::UserOf(n)), told) << what << ", bot " << n;
    return run;
}

class StepBooksTest : public testing::TestWithParam<const char*>
{
};

TEST_P(StepBooksTest, EveryFailingCommitOfTheScriptedRoundsLeavesBooksAndPlayersAgreed)
{
    const int32_t commits = Play(GetParam(), Fault::Once, 0).scriptCommits;
    ASSERT_GT(commits, 2) << "the script plays no rounds";
    for (const Fault fault : {Fault::Once, Fault::UntilVoid, Fault::Lasting})
        for (int32_t k = 1; k <= commits && !HasFailure(); ++k)
        {
            const Outcome run = Play(GetParam(), fault, k);
            if (fault == Fault::Once)
                EXPECT_GT(run.commits, k + 1) << GetParam() << ": play went on after the retry";
        }
}

INSTANTIATE_TEST_SUITE_P(Games, StepBooksTest,
                         testing::Values("Blackjack", "Craps $25", "Roulette $100", "Pai Gow $25",
                                         "Poker"),
                         [](const auto& info)
                         {
                             std::string name = info.param;
                             name.erase(std::remove_if(name.begin(), name.end(),
                                                       [](char c) { return !std::isalnum(c); }),
                                        name.end());
                             return name;
                         });
} // namespace
