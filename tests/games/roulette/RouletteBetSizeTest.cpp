// The computer players' stakes and patterns, drawn from a scripted generator so that each case
// pins the arithmetic the table applies.
#include "games/roulette/RouletteBetSize.h"

#include "casino/bank/GamblersBank.h"

#include <algorithm>
#include <deque>
#include <gtest/gtest.h>
#include <set>

namespace
{
using namespace RouletteBetSize;

// The draws a case hands out in order; an exhausted script draws 0.
std::deque<uint32_t> script;
uint32_t Scripted(uint32_t n)
{
    if (script.empty())
        return 0;
    const uint32_t value = script.front();
    script.pop_front();
    return n == 0 ? 0 : value % n;
}

// A plain table: minimum 5, maximum 1,000, bank 1,000, level 3, no streak.
Bettor Plain()
{
    Bettor b;
    b.minimum = 5;
    b.maximum = 1000;
    b.bank = 1000;
    b.level = 3;
    return b;
}

TEST(RouletteBetSizeTest, EachCategorySizesItsBet)
{
    struct Case
    {
        int32_t spot;
        std::deque<uint32_t> draws;
        int32_t streak;
        int32_t expected;
    };
    const Case cases[] = {
        {17, {1}, 0, 3 * 5 / 2 + 5},             // a number: L x min / (r + 1) + min
        {0, {0}, 0, 3 * 5 + 5},                  // zero
        {37, {9}, 0, 3 * 5 / 10 + 5},            // double zero
        {40, {2, 1}, 0, 3 * 3 * 5 / 2},          // a split: (r1 + 1) x L x min / (r2 + 1)
        {157, {4, 0}, 2, 5 * 3 * 5 + 3 * 2 * 5}, // the 0-00 split, plus L x streak x min
        {153, {0, 4}, -1, 5},                    // a losing streak pulls it below the minimum
        {100, {2}, 0, (3 * 5 / 3 + 5) * 3},      // a street: three times the number's size
        {120, {0}, 0, (3 * 5 + 5) * 4},          // a corner: four times
        {150, {4, 0}, 100, 1000},                // capped by the maximum and the bank
    };
    for (const Case& c : cases)
    {
        script = c.draws;
        Bettor b = Plain();
        b.streak = c.streak;
        EXPECT_EQ(Compute(c.spot, b, Scripted), c.expected) << "spot " << c.spot;
    }
}

TEST(RouletteBetSizeTest, LimitsBankAndTheLastRoundPress)
{
    Bettor poor = Plain();
    poor.bank = 4;
    script = {0};
    EXPECT_EQ(Compute(17, poor, Scripted), 0) << "a bank below the minimum bets nothing";

    Bettor poorer = Plain();
    poorer.bank = 12;
    script = {0};
    EXPECT_EQ(Compute(17, poorer, Scripted), 12) << "capped by the bank";

    Bettor high = Plain();
    high.maximum = GamblersBank::kMostDollars;
    high.bank = GamblersBank::kMostDollars;
    script = {0, 6};
    EXPECT_EQ(Compute(17, high, Scripted), 20 * 7) << "the unlimited table multiplies by 1..10";

    Bettor pressing = Plain();
    pressing.pressing = true;
    pressing.multiplier = 2.5;
    script = {1};
    EXPECT_EQ(Compute(17, pressing, Scripted), 12 * 5 / 2);
    pressing.bank = 20;
    script = {0};
    EXPECT_EQ(Compute(17, pressing, Scripted), 20) << "the press stops at the bank";
}

std::vector<int32_t> Spots(const Plan& plan)
{
    std::vector<int32_t> spots;
    for (const PlannedBet& bet : plan.bets)
        spots.push_back(bet.spot);
    return spots;
}

// The first draw decides on the special bet: 10 and above plays the character's pattern.
TEST(RouletteBetSizeTest, EachCharacterPlaysItsPattern)
{
    struct Case
    {
        int32_t kind;
        std::deque<uint32_t> draws;
        std::vector<int32_t> spots;
        std::array<bool, 5> slots; // red, black, even, odd, numbers
    };
    const Case cases[] = {
        {0, {50, 0}, {152}, {false, false, true, false, false}},
        {0, {50, 1}, {153}, {true, false, false, false, false}},
        {0, {50, 3}, {148}, {}},
        {1, {50, 0, 10, 3, 3}, {0, 37, 99, 109, 102, 102}, {false, false, false, false, true}},
        {2, {50, 0, 0, 7, 2, 3}, {152, 2, 36, 12, 14}, {false, false, true, false, true}},
        {3, {50, 1, 4, 2, 4, 34}, {155, 5, 3, 5, 35}, {false, false, false, true, true}},
        {4, {50}, {152, 6, 16, 26, 36}, {false, false, true, false, true}},
        {5, {50, 0, 1, 1, 35, 3}, {152, 2, 2, 36, 4}, {false, false, true, false, true}},
        {6, {50, 5, 0, 0, 17}, {0, 37, 151, 1, 18}, {false, false, false, false, true}},
        {6, {50, 50, 1, 0, 17}, {156, 19, 36}, {false, false, false, false, true}},
        {7, {50, 20}, {153, 131}, {true, false, false, false, true}},
        {8, {50, 2, 0, 11, 5, 5}, {150, 25, 36, 30, 30}, {false, false, false, false, true}},
        {9, {50, 1}, {154, 0, 37, 149}, {false, true, false, false, true}},
        {12, {50, 157}, {157}, {}},
        {3, {9, 2}, {154}, {false, true, false, false, false}},
    };
    for (const Case& c : cases)
    {
        script = c.draws;
        const Plan plan = PlanTurn(c.kind, Scripted);
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(Spots(plan), c.spots);
        EXPECT_EQ(plan.slots, c.slots);
        for (const PlannedBet& bet : plan.bets)
            EXPECT_EQ(bet.straight, bet.spot <= 37) << bet.spot;
    }
}

// Kind 2 draws again until four different favourites, where kind 3 above took 5 twice.
TEST(RouletteBetSizeTest, KindTwoNeverRepeatsANumber)
{
    script = {50, 3, 3, 3, 5, 3, 0, 5, 1};
    const Plan plan = PlanTurn(2, Scripted);
    const std::vector<int32_t> spots = Spots(plan);
    EXPECT_EQ(spots, (std::vector<int32_t>{152, 14, 24, 2, 4}));
    EXPECT_EQ(std::set<int32_t>(spots.begin(), spots.end()).size(), spots.size());
}
} // namespace
