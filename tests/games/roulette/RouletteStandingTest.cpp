// Tournament standing and the decision after each round.
#include "games/roulette/RouletteStanding.h"

#include <gtest/gtest.h>

namespace
{
using namespace RouletteStanding;

// Seats all four players; by default it is round 3, where standing counts, and a buy-in of 1000
// makes the two limits 400 and 200.
Table Banks(std::array<int32_t, 4> banks, int32_t round = 3, int32_t buyIn = 1000)
{
    Table table;
    table.banks = banks;
    table.seated = {true, true, true, true};
    table.round = round;
    table.buyIn = buyIn;
    return table;
}

TEST(RouletteStandingTest, FarBehindAndFarAheadAgainstTheBuyIn)
{
    // 40 % of the buy-in behind the best, 20 % ahead of the second best.
    EXPECT_TRUE(IsFarBehind(Banks({599, 1000, 900, 800}), 0));
    // The limit is exclusive: 1000 - 600 is exactly 400 and does not count, while 599 leaves a gap
    // of 401.
    EXPECT_FALSE(IsFarBehind(Banks({600, 1000, 900, 800}), 0));
    EXPECT_FALSE(IsFarBehind(Banks({500, 1000, 900, 800}, 1), 0)) << "no standing in round 1";
    EXPECT_FALSE(IsFarBehind(Banks({500, 500, 900, 1000}), 1)) << "the lower seat is lowest";
    EXPECT_TRUE(IsFarAhead(Banks({1201, 1000, 900, 800}), 0));
    // Exclusive here too: a lead of 200 is not enough, 201 is.
    EXPECT_FALSE(IsFarAhead(Banks({1200, 1000, 900, 800}), 0));
    EXPECT_FALSE(IsFarAhead(Banks({1500, 1500, 0, 0}), 1)) << "the lower seat keeps the tie";
}

TEST(RouletteStandingTest, TheTournamentEndsOnlyWithOneStrictLeader)
{
    struct Case
    {
        int32_t players;
        int32_t round;
        std::array<int32_t, 4> banks;
        int32_t seated;
        Next expected;
    };
    // With 5 rounds set, round 5 is still played and round 6 is past the end. There 300 against
    // 300 forces a tie break, but banks all at zero end the game, as does having fewer than two
    // players in any round.
    const Case cases[] = {
        {3, 5, {100, 200, 300, 0}, 3, Next::PlayRound}, {3, 6, {100, 200, 300, 0}, 3, Next::End},
        {3, 6, {300, 200, 300, 0}, 3, Next::TieBreak},  {2, 7, {0, 0, 0, 0}, 2, Next::End},
        {1, 2, {500, 0, 0, 0}, 1, Next::End},           {0, 2, {0, 0, 0, 0}, 2, Next::End},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfterRound(c.players, c.round, 5, c.banks, c.seated), c.expected)
            << c.players << " players, round " << c.round;
}

TEST(RouletteStandingTest, TheLeaderIsTheHighestBankAboveZero)
{
    // Seats 1 and 2 tie at 300, and the lower seat wins.
    EXPECT_EQ(Leader(Banks({100, 300, 300, 200})), 1);
    EXPECT_EQ(Leader(Banks({0, 0, 0, 0})), -1);
    Table table = Banks({100, 900, 300, 200});
    // An empty seat's 900 is ignored, so the 300 at seat 2 leads.
    table.seated[1] = false;
    EXPECT_EQ(Leader(table), 2);
}
} // namespace
