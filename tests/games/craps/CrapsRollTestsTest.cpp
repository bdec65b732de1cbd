/*
 * Checks two layers that turn a throw into the stickman's words. CrapsRollTests combines a roll,
 * the point before it and the bets on the table into yes-or-no questions, and CrapsCalls picks a
 * call number from those answers or from plain facts about the round. The random draw is passed in
 * as a function, so the tests can choose it and expect exact numbers.
 */
#include "games/craps/CrapsRollTests.h"

#include "games/craps/CrapsCalls.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <set>
#include <utility>

using namespace CrapsRules;

namespace
{

// Seat and kind pairs of the bets on the table.
CrapsTableBets Bets(std::initializer_list<std::pair<int32_t, int32_t>> seatKinds)
{
    CrapsTableBets bets;
    // The pairs read seat first, but Add takes the kind first. A repeated pair is added twice,
    // which the come point checks rely on.
    for (auto [seat, kind] : seatKinds)
        bets.Add(kind, seat);
    return bets;
}

// A plain function pointer cannot carry state, so the draw sits in this variable and each test
// sets it before a call. The remainder keeps the result below n, as a real draw would be.
uint32_t fixedDraw = 0;
uint32_t FixedDraw(uint32_t n)
{
    return fixedDraw % n;
}

} // namespace

TEST(CrapsRollTestsTest, TestsReadTheDiceThePointAndTheBets)
{
    {
        // The bet is on ten, yet double threes count: this test looks at the dice being a hardway,
        // not at which hardway was bet. A two and a four make six too, but not the hard way.
        const CrapsTableBets bets = Bets({{0, Hard10}});
        EXPECT_TRUE(CrapsRollTests(Roll{3, 3, 8}, bets).IsHardwayRoll());
        EXPECT_FALSE(CrapsRollTests(Roll{2, 4, 8}, bets).IsHardwayRoll());
    }
    {
        const CrapsTableBets bets = Bets({{1, Place6}});
        // Without a point, a place bet wins only if the roll's fourth value says bets are working;
        // with a point of 9 it wins with that value left at its default.
        EXPECT_FALSE(CrapsRollTests(Roll{2, 4, 0, false}, bets).IsPlaceBetWin());
        EXPECT_TRUE(CrapsRollTests(Roll{2, 4, 0, true}, bets).IsPlaceBetWin());
        EXPECT_TRUE(CrapsRollTests(Roll{2, 4, 9}, bets).IsPlaceBetWin());
        EXPECT_FALSE(CrapsRollTests(Roll{2, 4, 9}, bets).IsBuyBetWin());
    }
    {
        const CrapsTableBets bets = Bets({{0, Field}, {0, PassLine}});
        const CrapsRollTests tests(Roll{1, 2, 0}, bets);
        // The losing pass line bet stops the three from being called as a come-out win, although
        // the field is paid. With the field alone, below, the same dice do count.
        EXPECT_FALSE(tests.IsComeOutThreeWin());
        EXPECT_TRUE(tests.IsFieldWin());
    }
    {
        const CrapsTableBets bets = Bets({{2, Field}});
        EXPECT_TRUE(CrapsRollTests(Roll{1, 2, 0}, bets).IsComeOutThreeWin());
        EXPECT_TRUE(CrapsRollTests(Roll{1, 1, 0}, bets).IsComeOutTwoWin());
        // The same two ones with a point of 6 up are no longer a come-out roll.
        EXPECT_FALSE(CrapsRollTests(Roll{1, 1, 6}, bets).IsComeOutTwoWin());
    }
    {
        const CrapsTableBets bets = Bets({{0, Place8}, {1, Lay4}});
        const CrapsRollTests tests(Roll{3, 4, 6}, bets);
        // The seven beats the place 8, so this is not a clean win for the don't side; with the lay
        // bet alone it is.
        EXPECT_FALSE(tests.IsSevenOutDontSideWin());
        EXPECT_TRUE(tests.IsLayWin());
        EXPECT_TRUE(tests.AnyComePlaceOrBuyBet());
        EXPECT_TRUE(CrapsRollTests(Roll{3, 4, 6}, Bets({{1, Lay4}})).IsSevenOutDontSideWin());
    }
    {
        // Single and multiple count the seats that win, not the bets.
        const CrapsTableBets two = Bets({{0, ComePoint8}, {3, ComePoint8}});
        EXPECT_TRUE(CrapsRollTests(Roll{2, 6, 5}, two).IsMultipleComePointWin());
        EXPECT_FALSE(CrapsRollTests(Roll{2, 6, 5}, two).IsSingleComePointWin());
        // One seat with bets on two areas of a kind is one bettor.
        const CrapsTableBets one = Bets({{1, ComePoint8}, {1, ComePoint8}});
        EXPECT_TRUE(CrapsRollTests(Roll{2, 6, 5}, one).IsSingleComePointWin());
    }
    {
        // A seven wins for both seats at once, so bets on different numbers are counted together.
        const CrapsTableBets bets = Bets({{0, DontComePoint4}, {1, DontComePoint10}});
        EXPECT_TRUE(CrapsRollTests(Roll{3, 4, 6}, bets).IsMultipleDontComePointWin());
        EXPECT_FALSE(CrapsRollTests(Roll{3, 4, 6}, bets).IsSingleDontComePointWin());
    }
    {
        const CrapsTableBets bets = Bets({{0, PassLine}, {1, DontPass}});
        // Covers both phases: nine makes the point and eleven wins on the come-out, while a seven
        // with a point up and a come-out three go to don't pass.
        EXPECT_TRUE(CrapsRollTests(Roll{4, 5, 9}, bets).IsPassLineWin());
        EXPECT_FALSE(CrapsRollTests(Roll{4, 5, 9}, bets).IsDontPassWin());
        EXPECT_TRUE(CrapsRollTests(Roll{5, 6, 0}, bets).IsPassLineWin());
        EXPECT_TRUE(CrapsRollTests(Roll{3, 4, 9}, bets).IsDontPassWin());
        EXPECT_TRUE(CrapsRollTests(Roll{1, 2, 0}, bets).IsDontPassWin());
    }
    {
        const CrapsTableBets bets = Bets({{0, Horn}, {0, BigSix}, {0, AnySeven}});
        EXPECT_TRUE(CrapsRollTests(Roll{5, 6, 0}, bets).IsHornWin());
        // The horn covers eleven, but nobody holds a bet on eleven itself, so only the horn is
        // reported.
        EXPECT_FALSE(CrapsRollTests(Roll{5, 6, 0}, bets).IsElevenWin());
        EXPECT_TRUE(CrapsRollTests(Roll{1, 5, 0}, bets).IsBigSixWin());
        EXPECT_TRUE(CrapsRollTests(Roll{1, 6, 0}, bets).IsAnySevenWin());
    }
}

TEST(CrapsCallsTest, WinnersAreCalledFromTheFirstTableWheneverOneOfItsTestsHolds)
{
    // Point 8; one seat holds a come point of 6, a big 6 and a hard 6; double threes.
    const CrapsTableBets bets = Bets({{0, ComePoint6}, {0, BigSix}, {0, Hard6}});
    const CrapsRollTests tests(Roll{3, 3, 8}, bets);
    std::set<int32_t> calls;
    // Three bets win here, and twenty successive draws collect every call they lead to. A draw
    // that fell through to another table or to -1 would add a number to the set.
    for (fixedDraw = 0; fixedDraw < 20; ++fixedDraw)
        calls.insert(CrapsCalls::ChooseWinnersCall(tests, FixedDraw));
    EXPECT_EQ(calls, (std::set<int32_t>{2025, 3450}));

    // Nothing of the first table: the field is called from the second.
    const CrapsTableBets field = Bets({{1, Field}});
    // The loop above left the draw at 20, so it is set again.
    fixedDraw = 7;
    EXPECT_EQ(CrapsCalls::ChooseWinnersCall(CrapsRollTests(Roll{4, 5, 6}, field), FixedDraw), 2050);
    // No winner at all.
    EXPECT_EQ(CrapsCalls::ChooseWinnersCall(CrapsRollTests(Roll{4, 4, 6}, field), FixedDraw), -1);
}

TEST(CrapsCallsTest, RollsAreCalledByTotalHardnessAndComeBets)
{
    // The arguments are the total, whether it came the hard way, and whether come bets are out.
    // The last one separates the two calls for twelve.
    EXPECT_EQ(CrapsCalls::PointRollGroup(8, true, false), 2875);
    EXPECT_EQ(CrapsCalls::PointRollGroup(8, false, false), 2800);
    EXPECT_EQ(CrapsCalls::PointRollGroup(7, false, false), 2300);
    EXPECT_EQ(CrapsCalls::PointRollGroup(12, true, true), 2500);
    EXPECT_EQ(CrapsCalls::PointRollGroup(12, true, false), 2450);
    EXPECT_EQ(CrapsCalls::PointRollGroup(2, true, false), 2350);
    EXPECT_EQ(CrapsCalls::ComeOutRollGroup(7), 2175);
    EXPECT_EQ(CrapsCalls::ComeOutRollGroup(11), 2200);
    EXPECT_EQ(CrapsCalls::ComeOutRollGroup(2), 2375);
    // No throw totals zero, so there is no group for it. For the dice going out, zero means no
    // point and has a group of its own.
    EXPECT_EQ(CrapsCalls::ComeOutRollGroup(0), -1);
    EXPECT_EQ(CrapsCalls::DiceOutGroup(9), 2950);
    EXPECT_EQ(CrapsCalls::DiceOutGroup(0), 2325);
}

TEST(CrapsCallsTest, BanterFollowsTheShooter)
{
    using CrapsCalls::BanterSituation;
    // A streak of three is enough for its own banter and two is not. 2000 is the general group,
    // also used when a repeat shooter wins with one active player instead of two.
    EXPECT_EQ(CrapsCalls::BanterGroup(BanterSituation{.pointOn = true, .shooterStreak = 3}), 2225);
    EXPECT_EQ(CrapsCalls::BanterGroup(BanterSituation{.pointOn = true, .shooterStreak = 2}), 2000);
    EXPECT_EQ(CrapsCalls::BanterGroup(
                  BanterSituation{.sameShooter = true, .activePlayers = 2, .lastWasWin = true}),
              3550);
    EXPECT_EQ(CrapsCalls::BanterGroup(
                  BanterSituation{.sameShooter = true, .activePlayers = 1, .lastWasWin = true}),
              2000);
    EXPECT_EQ(CrapsCalls::BanterGroup(BanterSituation{.newShooterNotRolled = true}), 2275);
}
