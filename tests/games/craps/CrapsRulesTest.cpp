/*
 * Checks the craps rules as plain functions of their arguments, with no table, room or frames
 * running. The layout tests tie area numbers to bet kinds; the resolution tests then give a kind
 * and a Roll to Decide for the result and to PayoutOdds for the price. A Roll carries the point
 * standing before the dice land, and PointAfterRoll gives the one that stands afterwards. The
 * remaining tests cover the limits on odds bets and the rounding of commission and horn amounts.
 * No state passes from one test to another, so a case can be added or moved freely.
 */
#include "games/craps/CrapsRules.h"

#include <gtest/gtest.h>
#include <set>

using namespace CrapsRules;

namespace
{

// The defaults describe a come-out roll with the place and odds bets off. The flag matters on the
// come-out: Place6 on 3+4 is untouched without it and loses with it, while with a point up the
// cases leave it false and such bets are still decided.
Roll Dice(int32_t die1, int32_t die2, int32_t point = 0, bool allBetsWorking = false)
{
    return Roll{die1, die2, point, allBetsWorking};
}

} // namespace

TEST(CrapsLayoutTest, AreasShareKindsAndShapesAsTheTableIsDrawn)
{
    for (int area = 16; area <= 23; ++area)
        EXPECT_EQ(GetAreaLayout(area).kind, Eleven) << area;
    for (int area = 26; area <= 33; ++area)
        EXPECT_EQ(GetAreaLayout(area).kind, AnyCraps) << area;
    // Areas 16 and 26, which open the two runs of eight above, are not in the single-row set; the
    // seven areas after each of them are.
    std::set<int> singleRow;
    std::set<int> sharedShape;
    for (int area = 0; area < kAreaCount; ++area)
    {
        if (GetAreaLayout(area).rows == 1)
            singleRow.insert(area);
        if (area > 0 && GetAreaLayout(area).cel == GetAreaLayout(area - 1).cel)
            sharedShape.insert(area);
    }
    EXPECT_EQ(singleRow, (std::set<int>{17, 18, 19, 20, 21, 22, 23, 27, 28, 29, 30, 31, 32, 33}));
    // The second of two areas drawn with one shape gets no highlight picture.
    EXPECT_EQ(sharedShape,
              (std::set<int>{1, 3, 5, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, 58}));
    // Come points and their odds interleave by number.
    for (int i = 0; i < 6; ++i)
    {
        // Adding i to a kind relies on each family listing 4, 5, 6, 8, 9 and 10 in a row. With i =
        // 3, areas 41 and 42 are the come point and the come odds on eight.
        EXPECT_EQ(GetAreaLayout(35 + 2 * i).kind, ComePoint4 + i);
        EXPECT_EQ(GetAreaLayout(36 + 2 * i).kind, ComeOdds4 + i);
        EXPECT_EQ(GetAreaLayout(47 + 2 * i).kind, DontComePoint4 + i);
        EXPECT_EQ(GetAreaLayout(48 + 2 * i).kind, DontComeOdds4 + i);
    }
    EXPECT_EQ(GetAreaLayout(83).kind, Field);
    EXPECT_EQ(GetAreaLayout(83).cel, 68);
    EXPECT_EQ(GetAreaLayout(83).base[3], (std::array<int16_t, 2>{240, 264}));
    EXPECT_EQ(GetAreaLayout(17).base[0], (std::array<int16_t, 2>{169, 205}));
}

// The two lookups fail differently: a kind that belongs to no number gives 0, while a number that
// a family lacks, such as 7, gives -1.
TEST(CrapsLayoutTest, FamiliesRunFourToTen)
{
    EXPECT_EQ(FamilyNumber(ComePoint4), 4);
    EXPECT_EQ(FamilyNumber(DontComeOdds8), 8);
    EXPECT_EQ(FamilyNumber(Lay10), 10);
    EXPECT_EQ(FamilyNumber(Horn), 0);
    EXPECT_EQ(FamilyNumber(Field), 0);
    EXPECT_EQ(FamilyMember(kBuys, 9), Buy9);
    EXPECT_EQ(FamilyMember(kPlaces, 7), -1);
}

struct DecideCase
{
    int32_t kind;
    Roll roll;
    Result result;
    // Winnings to stake, so {6, 5} pays 6 for every 5. It is checked for losing, returned and
    // undecided bets too, so PayoutOdds must give a fixed answer for those as well.
    Odds odds;
};

TEST(CrapsResolutionTest, RollsDecideBetsAsTheHouseRulesSay)
{
    // Returned differs from NoDecision: on a come-out seven with bets off, ComePoint5 loses but
    // its odds go back to the player. The don't side turns the price round: on point eight, pass
    // odds pay {6, 5} and don't pass odds {5, 6}. Some prices depend on the dice: the horn pays 30
    // to 1 on twelve, 15 to 1 on eleven, and reads {1, 1} when it loses.
    const DecideCase cases[] = {
        // Come-out twelve.
        {PassLine, Dice(6, 6), Lose, {1, 1}},
        {DontPass, Dice(6, 6), NoDecision, {1, 1}},
        {DontCome, Dice(6, 6), NoDecision, {1, 1}},
        {AnyCraps, Dice(6, 6), Win, {7, 1}},
        {Field, Dice(6, 6), Win, {2, 1}},
        {Horn, Dice(6, 6), Win, {30, 1}},
        {Twelve, Dice(6, 6), Win, {30, 1}},
        // Come-out six with a come point and odds on six standing, all bets off.
        {ComePoint6, Dice(2, 4), Win, {1, 1}},
        {ComeOdds6, Dice(2, 4), Returned, {6, 5}},
        {ComeOdds6, Dice(2, 4, 0, true), Win, {6, 5}},
        {ComeOdds6, Dice(2, 3), NoDecision, {6, 5}},
        // Come-out seven, all bets off: place bets stay untouched.
        {Place6, Dice(3, 4), NoDecision, {7, 6}},
        {Lay4, Dice(3, 4), NoDecision, {1, 2}},
        {ComePoint5, Dice(3, 4), Lose, {1, 1}},
        {ComeOdds5, Dice(3, 4), Returned, {3, 2}},
        {DontComePoint9, Dice(3, 4), Win, {1, 1}},
        {DontComeOdds9, Dice(3, 4), Returned, {2, 3}},
        {DontComeOdds9, Dice(3, 4, 0, true), Win, {2, 3}},
        {Place6, Dice(3, 4, 0, true), Lose, {7, 6}},
        {PlaceToLose4, Dice(3, 4, 0, true), Win, {5, 11}},
        {PassLine, Dice(3, 4), Win, {1, 1}},
        {PassLine, Dice(5, 6), Win, {1, 1}},
        {DontPass, Dice(5, 6), Lose, {1, 1}},
        {DontPass, Dice(1, 2), Win, {1, 1}},
        {PassOdds, Dice(3, 4), NoDecision, {1, 1}},
        // Point eight, hard eight.
        {Hard8, Dice(4, 4, 8), Win, {9, 1}},
        {BigEight, Dice(4, 4, 8), Win, {1, 1}},
        {Place8, Dice(4, 4, 8), Win, {7, 6}},
        {PassLine, Dice(4, 4, 8), Win, {1, 1}},
        {PassOdds, Dice(4, 4, 8), Win, {6, 5}},
        {DontPassOdds, Dice(4, 4, 8), Lose, {5, 6}},
        {Come, Dice(4, 4, 8), NoDecision, {1, 1}},
        // Point eight, easy eight.
        {Hard8, Dice(5, 3, 8), Lose, {9, 1}},
        {BigEight, Dice(5, 3, 8), Win, {1, 1}},
        {Hard4, Dice(1, 3, 8), Lose, {7, 1}},
        {Hard10, Dice(3, 4, 8), Lose, {7, 1}},
        {Hard6, Dice(1, 4, 8), NoDecision, {9, 1}},
        // Seven-out.
        {PassLine, Dice(3, 4, 5), Lose, {1, 1}},
        {DontPass, Dice(3, 4, 5), Win, {1, 1}},
        {DontPassOdds, Dice(3, 4, 5), Win, {2, 3}},
        {DontPassOdds, Dice(3, 4, 4), Win, {1, 2}},
        {Come, Dice(3, 4, 5), Win, {1, 1}},
        {Buy10, Dice(3, 4, 9), Lose, {2, 1}},
        {Lay10, Dice(3, 4, 9), Win, {1, 2}},
        {PlaceToLose5, Dice(3, 4, 9), Win, {5, 8}},
        {Field, Dice(3, 4, 9), Lose, {1, 1}},
        {AnySeven, Dice(3, 4, 9), Win, {4, 1}},
        {Horn, Dice(3, 4, 9), Lose, {1, 1}},
        {Horn, Dice(5, 6, 9), Win, {15, 1}},
        {Eleven, Dice(5, 6, 9), Win, {15, 1}},
        {Three, Dice(5, 6, 9), Lose, {15, 1}},
        {Field, Dice(4, 5, 9), Win, {1, 1}},
        {Field, Dice(4, 4, 9), Lose, {1, 1}},
    };
    for (const DecideCase& c : cases)
    {
        // All rows share the two checks below, so the trace is what names the failing row.
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " dice " << c.roll.die1 << "+"
                                        << c.roll.die2 << " point " << c.roll.point);
        EXPECT_EQ(Decide(c.kind, c.roll), c.result);
        EXPECT_EQ(PayoutOdds(c.kind, c.roll), c.odds);
    }
}

// A point stays until its own number or a seven comes: with 10 up, 3+3 leaves it at 10, while 4+6
// and 3+4 both clear it to 0. On the come-out, 1+3 sets 4, but seven and twelve set nothing.
TEST(CrapsResolutionTest, PointMovesOnBoxNumbersAndComesOffOnThePointOrSeven)
{
    EXPECT_EQ(PointAfterRoll(Dice(1, 3)), 4);
    EXPECT_EQ(PointAfterRoll(Dice(3, 4)), 0);
    EXPECT_EQ(PointAfterRoll(Dice(6, 6)), 0);
    EXPECT_EQ(PointAfterRoll(Dice(4, 6, 10)), 0);
    EXPECT_EQ(PointAfterRoll(Dice(3, 4, 10)), 0);
    EXPECT_EQ(PointAfterRoll(Dice(3, 3, 10)), 10);
}

TEST(CrapsOddsLimitTest, LimitsFollowTheMultipleAndTheNumber)
{
    struct Case
    {
        // Wide because the last row goes past 32 bits: 900000000 at ten times, laid at 2 to 1, is
        // 18000000000 before the cap.
        int64_t base;
        // The table's point, 0 when none is up. Come odds take their number from their kind
        // instead, so those rows can leave it at 0 or give any table point.
        int32_t point;
        int32_t kind;
        int32_t multiple;
        int64_t limit;
    };
    // The number's price counts as well as the multiple: 5 behind don't pass on four at double
    // odds is 5 * 2 * 2 = 20. Fractions can be dropped, as with 1 on five at triple odds, where
    // 4.5 becomes 4. With no point up, line odds are limited to the base itself, and a kind that
    // is not an odds bet gets 0.
    const Case cases[] = {
        {1, 5, PassOdds, 1, 10},
        {5, 5, PassOdds, 1, 6},
        {3, 6, PassOdds, 1, 5},
        {7, 6, PassOdds, 1, 10},
        {15, 6, PassOdds, 1, 25},
        {10, 4, PassOdds, 1, 10},
        {14, 6, PassOdds, 2, 35},
        {10, 6, PassOdds, 2, 25},
        {7, 8, PassOdds, 2, 15},
        {5, 9, PassOdds, 2, 10},
        {7, 5, PassOdds, 3, 21},
        {7, 0, PassOdds, 1, 7},
        {1, 6, DontPassOdds, 1, 6},
        {1, 5, DontPassOdds, 2, 3},
        {1, 5, DontPassOdds, 3, 4},
        {5, 4, DontPassOdds, 2, 20},
        {3, 8, DontPassOdds, 3, 10},
        {4, 0, DontPassOdds, 1, 4},
        {5, 0, ComeOdds5, 1, 6},
        {1, 0, DontComeOdds6, 1, 6},
        {2, 0, ComeOdds10, 10, 20},
        {5, 6, PassLine, 1, 0},
        // Top stakes: 64 bits, then the table's cap.
        {900000000, 4, DontComeOdds4, 10, kMoneyCap},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(GetMaxOdds(c.base, c.point, c.kind, c.multiple), c.limit)
            << c.base << " on " << c.point << " kind " << c.kind << " x" << c.multiple;
    }
}

TEST(CrapsOddsLimitTest, OnlyTheOfferedMultiplesAreRead)
{
    for (int32_t offered : {1, 2, 3, 5, 10})
        EXPECT_EQ(ValidOddsMultiple(offered), offered);
    // Anything not offered becomes 2 and is not moved to the nearest choice: 11 gives 2, not 10.
    for (int32_t other : {0, 4, 6, 11, -1, 127})
        EXPECT_EQ(ValidOddsMultiple(other), 2) << other;
}

TEST(CrapsPlacingRulesTest, CommissionAndHornAmounts)
{
    // One dollar for each 20 or part of it: 41 is two full twenties and a bit, so 3. Zero and
    // negative amounts cost nothing.
    EXPECT_EQ(Commission(20), 1);
    EXPECT_EQ(Commission(41), 3);
    EXPECT_EQ(Commission(1), 1);
    EXPECT_EQ(Commission(0), 0);
    EXPECT_EQ(Commission(-5), 0);
    // A horn is split over four numbers, so the amount is raised to a multiple of 4: 25 becomes 28
    // and 24 stays. With 5 as the second argument, 0 gives 4 * 5 = 20, and 2 gives 8, the same as
    // 6 does.
    EXPECT_EQ(HornAmount(6, 5), 8);
    EXPECT_EQ(HornAmount(25, 5), 28);
    EXPECT_EQ(HornAmount(24, 5), 24);
    EXPECT_EQ(HornAmount(0, 5), 20);
    EXPECT_EQ(HornAmount(2, 5), 8);
    // A quarter of the horn, rounded down: 7 / 4 leaves 1.
    EXPECT_EQ(HornStake(4), 1);
    EXPECT_EQ(HornStake(7), 1);
}
