// Two copies of the real program, each played by its bot, at one craps, roulette or pai gow table
// of a real game server: both see the same dice, numbers and cards round after round, the
// chips and plaques move, the table is ready again each round and the banks stay on the books.
#include "tests/support/CopiesAtServer.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
using test_support::AccountDollars;
using test_support::CountOf;
using test_support::ExpectBalancedBooks;
using test_support::ExpectNoBankTrouble;
using test_support::GameServerProcess;
using test_support::LastSavedBank;
using test_support::ProgramCopy;
using test_support::SeatCopy;
using test_support::Trace;
using test_support::Until;

struct TableCase
{
    const char* table;
    // The lines a copy traces of what the server rolled, spun or dealt in a round.
    const char* drawn;
    // Traced when the table takes the server's records again after a round.
    const char* ready;
    // Traced when the table holds the server's records back while it shows a step.
    const char* notReady;
    // Traced when settled bets move their chips.
    const char* chipsMove;
    // Traced when a seat's plaque shows what it won; none at pai gow, where the bet pays.
    const char* plaque;
    // The most the bot can have on the table when the server stops, in dollars: at craps the
    // line and a come bet with a come bet on each of the six points, at roulette one pattern's
    // spots, at pai gow its bet; every bet is the $100 minimum.
    int64_t mostStanding;
};

constexpr TableCase kTables[] = {
    {"Craps $100", "CRAPS: the server rolled ", "CRAPS: ready for messages",
     "CRAPS: NOT ready for messages", "TABLE: the chips of", "plaque shows its winnings", 800},
    {"Roulette $100", "ROULETTE: the server's number is ", "ROULETTE: ready for messages",
     "ROULETTE: NOT ready for messages", "TABLE: the chips of", "plaque shows its winnings", 1000},
    {"Pai Gow $100", "PAIGOW: place ", "PAIGOW: ready for messages",
     "PAIGOW: NOT ready for messages", "bet settles as", nullptr, 100},
};

// The copies' frames run unpaced on a clock of their own, far faster than the wall's: the
// betting timer the server gives them must not run out while a confirmation is on its way.
constexpr int32_t kTurnSeconds = 3600;

// The rounds each copy plays: short in the test command, the full run with
// TAVRIN_TABLE_ROUNDS=50.
int32_t RoundsToPlay()
{
    const char* asked = std::getenv("TAVRIN_TABLE_ROUNDS");
    return asked ? std::max(1, std::atoi(asked)) : 10;
}

// Each round the copy saw to its end, as the lines of what the server drew for it.
std::vector<std::string> Rounds(const std::string& trace, const TableCase& game)
{
    std::vector<std::string> rounds;
    std::string round;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.starts_with(game.drawn))
            round += line + "\n";
        else if (line.starts_with(game.ready) && !round.empty())
            rounds.push_back(std::exchange(round, std::string()));
    }
    return rounds;
}

// How many rounds the two copies saw alike, once lined up: the later copy's first rounds are
// the earlier one's from where it sat down, and every round both saw must agree.
int32_t RoundsSeenAlike(const std::vector<std::string>& ann, const std::vector<std::string>& bob)
{
    int32_t best = 0;
    for (int32_t shift = -static_cast<int32_t>(bob.size()) + 1;
         shift < static_cast<int32_t>(ann.size()); ++shift)
    {
        int32_t alike = 0;
        bool agree = true;
        for (int32_t at = std::max(0, -shift); agree && at < static_cast<int32_t>(bob.size()) &&
                                               at + shift < static_cast<int32_t>(ann.size());
             ++at)
            agree = bob[at] == ann[at + shift], ++alike;
        if (agree)
            best = std::max(best, alike);
    }
    return best;
}

// Waits until the copy has taken in all the server sent: its table is ready for the server's
// records (a table holds them back while it shows a step, which can take seconds under the
// sanitizers) and it has written nothing to its outbox for half a second; at most 30 seconds.
void TakeInEverything(const ProgramCopy& copy, const TableCase& game)
{
    const auto path = copy.Folder().Path() / "outbox.txt";
    const auto ready = [&]
    {
        const std::string trace = Trace(copy);
        const size_t held = trace.rfind(game.notReady);
        return held == std::string::npos || trace.find(game.ready, held) != std::string::npos;
    };
    std::uintmax_t size = 0;
    for (int32_t quiet = 0, pass = 0; quiet < 10 && pass < 600; ++pass)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::error_code missing;
        const std::uintmax_t now = std::filesystem::file_size(path, missing);
        quiet = now == size && ready() ? quiet + 1 : 0;
        size = now;
    }
}

void ExpectTheTableMoves(const std::string& trace, const TableCase& game, int32_t rounds)
{
    EXPECT_GE(CountOf(trace, game.chipsMove), rounds) << game.table;
    EXPECT_LT(CountOf(trace, "TABLE: the chips of 0 bets"), CountOf(trace, game.chipsMove))
        << game.table;
    if (game.plaque)
    {
        EXPECT_GT(CountOf(trace, game.plaque), 0) << game.table;
    }
}

TEST(OnlineGameTablesProgramTest, TwoCopiesSeeTheSameDrawsRoundAfterRoundAndKeepTheirBanks)
{
    const int32_t rounds = RoundsToPlay();
    for (const TableCase& game : kTables)
    {
        SCOPED_TRACE(game.table);
        GameServerProcess server(kTurnSeconds);
        auto ann = SeatCopy(server, "A", game.table);
        auto bob = SeatCopy(server, "B", game.table);
        const auto played = [&](const ProgramCopy& copy)
        { return static_cast<int32_t>(Rounds(Trace(copy), game).size()) > rounds + 1; };
        EXPECT_TRUE(Until([&] { return played(*ann) && played(*bob); }));
        // The server stops between two steps, so that every round it settled has been sent, and
        // the copies take in what it sent, so that no round it settled is left unseen.
        server.Pause();
        TakeInEverything(*ann, game);
        TakeInEverything(*bob, game);
        server.Kill();
        ann->Kill();
        bob->Kill();
        const std::string annTrace = Trace(*ann);
        const std::string bobTrace = Trace(*bob);
        ExpectNoBankTrouble(annTrace);
        ExpectNoBankTrouble(bobTrace);
        const auto annRounds = Rounds(annTrace, game);
        const auto bobRounds = Rounds(bobTrace, game);
        EXPECT_GE(RoundsSeenAlike(annRounds, bobRounds), rounds)
            << annRounds.size() << " and " << bobRounds.size() << " rounds";
        ExpectTheTableMoves(annTrace, game, rounds);
        ExpectTheTableMoves(bobTrace, game, rounds);

        ExpectBalancedBooks(server);
        for (const auto& [copy, user] : {std::pair{ann.get(), "A"}, std::pair{bob.get(), "B"}})
        {
            const int64_t saved = LastSavedBank(*copy);
            const int64_t account = AccountDollars(server, user);
            ASSERT_GE(saved, 0) << user;
            EXPECT_GE(account - saved, 0) << user;
            EXPECT_LE(account - saved, game.mostStanding) << user;
            EXPECT_EQ((account - saved) % 100, 0) << user;
        }
    }
}
} // namespace
