#include "games/blackjack/BjComputerBet.h"

#include "engine/platform/Random.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
class BjComputerBetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.Seed(20261219);
        shoe.Seed(4242);
        SetApplicationRandom(&app);
    }
    void TearDown() override { SetApplicationRandom(nullptr); }

    // A seat off the tournament, betting at a table of 5 to 500.
    static BjComputerBet Table(int64_t bank, int32_t trueCount)
    {
        BjComputerBet bet;
        bet.minimum = 5;
        bet.maximum = 500;
        bet.bank = bank;
        bet.trueCount = trueCount;
        return bet;
    }

    Random app;
    Random shoe;
};

TEST_F(BjComputerBetTest, CountBetGrowsWithTheTrueCountUpToTheBank)
{
    const struct
    {
        int32_t trueCount;
        int64_t multiple;
    } cases[] = {{-3, 1}, {0, 1}, {1, 2}, {2, 3},  {3, 3},  {4, 4},
                 {5, 6},  {6, 6}, {7, 8}, {8, 10}, {9, 12}, {30, 12}};
    for (const auto& c : cases)
        EXPECT_EQ(Table(100000, c.trueCount).CountBet(), 5 * c.multiple) << c.trueCount;
    EXPECT_EQ(Table(22, 9).CountBet(), 22);
    BjComputerBet broke = Table(3, 0);
    EXPECT_EQ(broke.CountBet(), 3);
    EXPECT_EQ(broke.Choose(0, shoe), 0);
    broke.tournament = true;
    EXPECT_EQ(broke.CountBet(), 3);
}

// Off the tournament no bet passes half the bank or the maximum (style 5: the bank) nor falls
// under the minimum while that cap allows it.
TEST_F(BjComputerBetTest, SeededBetsStayWithinTheirCaps)
{
    Random inputs;
    inputs.Seed(777);
    for (int32_t n = 0; n < 100000; ++n)
    {
        const int32_t style = static_cast<int32_t>(inputs.Next(BjComputerBet::kStyles));
        BjComputerBet bet = Table(inputs.Next(3) == 0 ? inputs.Next(40) : inputs.Next(1000000000),
                                  static_cast<int32_t>(inputs.Next(20)) - 6);
        bet.maximum = 5 + 5 * static_cast<int64_t>(inputs.Next(400));
        bet.online = inputs.Next(2) == 0;
        const int64_t chosen = bet.Choose(style, shoe);
        const int64_t cap =
            style == BjComputerBet::kAllInStyle ? bet.bank : std::min(bet.bank / 2, bet.maximum);
        ASSERT_LE(chosen, cap) << "bet " << n << " style " << style << " bank " << bet.bank;
        ASSERT_GE(chosen, 0);
        if (bet.CountBet() >= bet.minimum && cap >= bet.minimum)
            ASSERT_GE(chosen, bet.minimum) << "bet " << n << " style " << style;
        if (bet.CountBet() < bet.minimum)
            ASSERT_EQ(chosen, 0);
    }
}

TEST_F(BjComputerBetTest, StylesAtLowAndHighCounts)
{
    const int64_t bank = 1000000;
    // At a count below 1 style 0 bets the minimum, style 5 the count bet, and the doubling
    // styles the minimum or about twice it.
    for (int32_t n = 0; n < 200; ++n)
    {
        EXPECT_EQ(Table(bank, 0).Choose(0, shoe), 5);
        EXPECT_EQ(Table(bank, 9).Choose(5, shoe), 60);
        const int64_t two = Table(bank, 0).Choose(1, shoe);
        EXPECT_TRUE(two == 5 || (two >= 5 && two <= 15)) << two;
        // A high count: style 3 bets ten count bets, jittered -40 % to +50 % in fives.
        const int64_t ten = Table(bank, 4).Choose(3, shoe);
        EXPECT_GE(ten, 120);
        EXPECT_LE(ten, 300);
        EXPECT_EQ(ten % 5, 0);
        // On-line, style 2 bets five count bets as they are.
        BjComputerBet online = Table(bank, 4);
        online.online = true;
        EXPECT_EQ(online.Choose(2, shoe), 100);
    }
    // Style 4 at a high count may bet a share of its cap beyond five count bets.
    int64_t most = 0;
    for (int32_t n = 0; n < 500; ++n)
        most = std::max(most, Table(bank, 3).Choose(4, shoe));
    EXPECT_EQ(most, 500);
}

// In a tournament no bet passes its cap or the bank; the safe leader bets the minimum; the last
// round's catch-up bets the gap plus minimums, at most the bank and the maximum.
TEST_F(BjComputerBetTest, TournamentBetsFollowTheStandings)
{
    Random inputs;
    inputs.Seed(99);
    for (int32_t n = 0; n < 100000; ++n)
    {
        BjComputerBet bet =
            Table(inputs.Next(1000000000), static_cast<int32_t>(inputs.Next(16)) - 4);
        bet.tournament = true;
        bet.maximum = 5 + 5 * static_cast<int64_t>(inputs.Next(2000));
        bet.leaderBank = bet.bank + (inputs.Next(2) ? 0 : inputs.Next(1000000000));
        bet.leaderMargin = inputs.Next(3) == 0 ? bet.bank : inputs.Next(1000000000);
        bet.totalRounds = 25;
        bet.roundsPlayed = static_cast<int32_t>(inputs.Next(30));
        const int32_t style = static_cast<int32_t>(inputs.Next(BjComputerBet::kStyles));
        const int64_t chosen = bet.Choose(style, shoe);
        ASSERT_LE(chosen, bet.bank) << n;
        ASSERT_GE(chosen, 0);
        if (style != BjComputerBet::kAllInStyle && style != BjComputerBet::kShareStyle)
            ASSERT_LE(chosen, std::max(bet.maximum, bet.minimum)) << n;
        const bool safeLead = bet.bank == bet.leaderBank &&
                              bet.leaderMargin > bet.maximum + bet.minimum &&
                              bet.bank != bet.leaderMargin && bet.bank >= bet.minimum;
        if (safeLead && style != BjComputerBet::kShareStyle)
            ASSERT_EQ(chosen, bet.minimum) << n;
    }

    // Behind by 300 in the last round with a bank of 2,000: the bet passes the leader.
    BjComputerBet last = Table(2000, 0);
    last.tournament = true;
    last.maximum = 1000;
    last.leaderBank = 2300;
    last.leaderMargin = 300;
    last.totalRounds = 25;
    last.roundsPlayed = 25;
    int32_t passes = 0;
    for (int32_t n = 0; n < 1000; ++n)
    {
        const int64_t chosen = last.Choose(0, shoe);
        ASSERT_LE(chosen, 1000);
        passes += chosen > 300;
    }
    EXPECT_GT(passes, 400);
}

// Banks near the limits cannot wrap the formulas.
TEST_F(BjComputerBetTest, LargestBanksDoNotWrap)
{
    BjComputerBet bet = Table(1000000000, 12);
    bet.tournament = true;
    bet.maximum = 2000000000;
    bet.leaderBank = 2000000000;
    bet.leaderMargin = 1000000000;
    bet.totalRounds = 25;
    for (int32_t round : {1, 24, 25, 30})
    {
        bet.roundsPlayed = round;
        for (int32_t style = 0; style < BjComputerBet::kStyles; ++style)
        {
            const int64_t chosen = bet.Choose(style, shoe);
            EXPECT_GE(chosen, 5);
            EXPECT_LE(chosen, bet.bank);
        }
    }
}
} // namespace
