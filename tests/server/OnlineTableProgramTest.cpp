// Copies of the real program, each in its own folder and played by its bot, at one blackjack
// table of a real game server.
#include "tests/support/ServerTableCopies.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using test_support::AccountDollars;
using test_support::CountOf;
using test_support::ExpectBalancedBooks;
using test_support::ExpectNoBankTrouble;
using test_support::GameServerProcess;
using test_support::LastSavedBank;
using test_support::Outbox;
using test_support::ProgramCopy;
using test_support::Trace;
using test_support::Until;

constexpr int64_t kTableMinimum = 100;

std::unique_ptr<ProgramCopy> Seat(const GameServerProcess& server, const std::string& user)
{
    return test_support::SeatAt(server, user, "Blackjack $100");
}

// Each round a copy played, as the cards it put on the table, in order.
std::vector<std::vector<std::string>> Rounds(const std::string& trace)
{
    std::vector<std::vector<std::string>> rounds(1);
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.starts_with("BLACKJACK: card "))
            rounds.back().push_back(line);
        else if (line.find("BJ_RESETROUND") != std::string::npos)
            rounds.emplace_back();
    }
    rounds.pop_back();
    return rounds;
}

// The copy's account holds what it last saved, give or take the one round it left unsettled:
// the stakes its doubles and splits added after that save, which the round may have lost, and
// what the server paid that round's standing hands after it or gave back at its start. The bot
// bets the minimum, so neither side passes four hands of doubled stakes, paid at most two to one.
void ExpectBankOnTheBooks(const GameServerProcess& server, const ProgramCopy& copy,
                          const std::string& user)
{
    constexpr int64_t kMostStakes = 4 * 2 * kTableMinimum;
    const int64_t saved = LastSavedBank(copy);
    const int64_t account = AccountDollars(server, user);
    ASSERT_GE(saved, 0) << user;
    EXPECT_GE(account - saved, -kMostStakes) << user;
    EXPECT_LE(account - saved, 2 * kMostStakes) << user;
    EXPECT_EQ((account - saved) % 50, 0) << user;
}

constexpr const char* kSeatRecord = "record 64 51 ";
constexpr const char* kBet = "record 66 51 02000000";

// What the text holds after the last time `marker` stands in it.
std::string After(const std::string& text, const std::string& marker)
{
    const size_t at = text.rfind(marker);
    return at == std::string::npos ? std::string() : text.substr(at);
}

// Bets sent since the copy last sat down.
int32_t BetsSinceSitting(const ProgramCopy& copy)
{
    return CountOf(After(Outbox(copy), kSeatRecord), kBet);
}

int32_t BetsSent(const ProgramCopy& copy)
{
    return CountOf(Outbox(copy), kBet);
}

TEST(OnlineTableProgramTest, TwoCopiesPlayFiftyRoundsWithTheSameCardsAndKeepTheirBanks)
{
    GameServerProcess server;
    auto ann = Seat(server, "A");
    auto bob = Seat(server, "B");
    EXPECT_TRUE(Until([&] { return BetsSent(*ann) >= 55 && BetsSent(*bob) >= 55; }));
    ann->Kill();
    bob->Kill();
    const std::string annTrace = Trace(*ann);
    const std::string bobTrace = Trace(*bob);
    ExpectNoBankTrouble(annTrace);
    ExpectNoBankTrouble(bobTrace);

    // Every round both copies played shows the same cards at both.
    const auto annRounds = Rounds(annTrace);
    const auto bobRounds = Rounds(bobTrace);
    const auto together = std::count_if(
        bobRounds.begin(), bobRounds.end(),
        [&](const std::vector<std::string>& round)
        { return std::find(annRounds.begin(), annRounds.end(), round) != annRounds.end(); });
    EXPECT_GE(together, 50) << annRounds.size() << " and " << bobRounds.size() << " rounds";

    server.Kill();
    ExpectBalancedBooks(server);
    ExpectBankOnTheBooks(server, *ann, "A");
    ExpectBankOnTheBooks(server, *bob, "B");
}

TEST(OnlineTableProgramTest, ACopyKilledMidRoundLeavesItsSeatAndTheOtherPlaysOn)
{
    GameServerProcess server;
    auto ann = Seat(server, "A");
    auto bob = Seat(server, "B");
    ASSERT_TRUE(Until([&] { return BetsSent(*bob) >= 3; }));
    bob->Kill();
    const int32_t betsBefore = BetsSent(*ann);
    EXPECT_TRUE(Until(
        [&]
        {
            return BetsSent(*ann) >= betsBefore + 5 &&
                   CountOf(Trace(*ann), "ORVO: removing player: ") == 1;
        }))
        << "the seat is cleared and the table plays on";
    ann->Kill();
    ExpectNoBankTrouble(Trace(*ann));
    server.Kill();
    ExpectBalancedBooks(server);
    ExpectBankOnTheBooks(server, *ann, "A");
}

TEST(OnlineTableProgramTest, AfterTheServerIsKilledAndStartedAgainBothSitAgainAndPlayOn)
{
    GameServerProcess server;
    auto ann = Seat(server, "A");
    auto bob = Seat(server, "B");
    ASSERT_TRUE(Until([&] { return BetsSinceSitting(*ann) >= 3 && BetsSinceSitting(*bob) >= 1; }));
    server.Kill();
    ASSERT_TRUE(server.Start());
    // Back in the waiting room each copy sits down again and bets on.
    const auto playsOn = [&](const ProgramCopy& copy)
    { return CountOf(Outbox(copy), kSeatRecord) == 2 && BetsSinceSitting(copy) >= 5; };
    EXPECT_TRUE(Until([&] { return playsOn(*ann) && playsOn(*bob); }))
        << Outbox(*ann) << Outbox(*bob);
    ann->Kill();
    bob->Kill();
    for (const ProgramCopy* copy : {ann.get(), bob.get()})
    {
        const std::string trace = Trace(*copy);
        EXPECT_EQ(CountOf(trace, "Inconsistent bank value"), 0);
        EXPECT_EQ(CountOf(trace, "the game server refused"), 0);
    }
    server.Kill();
    ExpectBalancedBooks(server);
    ExpectBankOnTheBooks(server, *ann, "A");
    ExpectBankOnTheBooks(server, *bob, "B");
}
} // namespace
