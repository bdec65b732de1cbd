/*
 * Checks how a computer seat in draw poker estimates its chances, picks a raise chance and decides
 * its bet, with seat 0 as the decider. Hand() deals the seats, the pot opens a round, and
 * DecidedBefore() prepares the memory so that a test can skip the draws of a first decision. Some
 * tests then overwrite drawMemory fields to force one branch. The round argument is 1 before the
 * draw and 0 after it, and RecordedDraws supplies and logs the draws.
 */
#include "games/poker/drawstud/computer/DrawBetting.h"

#include "games/poker/drawstud/computer/DrawComputerMemory.h"
#include "games/poker/drawstud/computer/DrawPersonality.h"
#include "tests/games/poker/drawstud/computer/DrawDeciderFixture.h"

namespace poker_table
{
namespace
{
using DrawBettingTest = DrawDeciderTest;

TEST_F(DrawBettingTest, ARedealtPotGetsOneOpeningTrialPerSpareSeatPairAndAnte)
{
    struct Case
    {
        int32_t dealt;
        int32_t multiplier;
        int32_t trials;
    };
    // With eight dealt there are no spare seats and one trial remains. With two dealt, the three
    // spare pairs bring it to four. A multiplier of 1 means no redeal and so no trial.
    for (const Case c : {Case{8, 2, 1}, Case{2, 2, 4}, Case{2, 1, 0}, Case{8, 1, 0}})
    {
        SCOPED_TRACE(c.dealt * 10 + c.multiplier);
        Hand(c.dealt, kPairOfKings);
        table->GetPot().StartBettingRound(0, 3);
        DecidedBefore(1, c.dealt);
        RecordedDraws::asked.clear();
        // Every trial fails.
        RecordedDraws::answers = std::deque<uint32_t>(8, 99);
        DecideDrawBet(*decisions, 1, c.dealt, c.dealt, c.multiplier);
        const int32_t redealChance = DrawPersonality(Seat(0)).RedealOpenChance();
        // A draw of 99 fails only against a chance below 100, so the trial counts rest on this.
        ASSERT_LT(redealChance, 100);
        EXPECT_EQ(CountLeading(100), c.trials);
    }
    // A trial that comes up opens at a drawn level.
    Hand(2, kPairOfKings);
    table->GetPot().StartBettingRound(0, 3);
    DecidedBefore(1, 2);
    RecordedDraws::answers = {0, 2};
    // A draw of 0 succeeds against a chance above 0 only, so a personality that never opens this
    // way is left out. The second answer, 2, ends as raise level 3.
    if (DrawPersonality(Seat(0)).RedealOpenChance() > 0)
    {
        EXPECT_EQ(DecideDrawBet(*decisions, 1, 2, 2, 2), 2);
        EXPECT_EQ(Seat(0).GetRaiseLevel(), 3);
    }
}

TEST_F(DrawBettingTest, ADrawPreferredOverItsPairTakesNoRedealOpening)
{
    Hand(2, kFourFlush);
    table->GetPot().StartBettingRound(0, 3);
    DecidedBefore(1, 2);
    // The personality may or may not prefer the draw to the pair, so the trial count is checked
    // only when it does. The class check below holds either way.
    if (drawMemory.drawDrawingHand[0])
    {
        RecordedDraws::asked.clear();
        DecideDrawBet(*decisions, 1, 2, 2, 2);
        EXPECT_EQ(CountLeading(100), 0);
    }
    EXPECT_TRUE(drawMemory.drawHandClass[0] == 29 || drawMemory.drawHandClass[0] < 14);
}

TEST_F(DrawBettingTest, TheEstimateFollowsTheOpponentsLeftAndTheOpener)
{
    const DrawPersonality p(Seat(0));
    // Alone with chips to bet: the scale itself.
    Hand(3, kPairOfKings);
    Seat(1).SetStatus(PokerPlayer::kFolded);
    Seat(2).SetStatus(PokerPlayer::kAllIn);
    DecidedBefore(1, 3, 0.8);
    EXPECT_DOUBLE_EQ(EstimateDrawWinChance(*decisions, 1, 3), 0.8);
    // A drawing hand: its class chance alone, whatever the others did.
    Hand(3, kFourFlush);
    DecidedBefore(1, 3, 1.0);
    // Class and drawing flag are set by hand, so the result does not hang on the personality's own
    // choice. The class chance is in thousandths: 350 would give 0.35.
    drawMemory.drawHandClass[0] = 29;
    drawMemory.drawDrawingHand[0] = 1;
    EXPECT_DOUBLE_EQ(EstimateDrawWinChance(*decisions, 1, 3), p.ClassChance(29) * 0.001);
    // After the draw a pair of jacks is beaten by an opener; facing a bet it folds.
    Hand(2, kPairOfJacks);
    Seat(1).SetOpenedPot(1);
    DecidedBefore(0, 2);
    EXPECT_EQ(EstimateDrawWinChance(*decisions, 0, 2), 0.0);
    table->GetPot().StartBettingRound(1, 3);
    table->GetPot().Bet(10);
    RecordedDraws::answers.clear();
    EXPECT_EQ(DecideDrawBet(*decisions, 0, 2, 2, 1), 0);
}

TEST_F(DrawBettingTest, MonstersAndBluffsFacingABetWithNoRaiseLeft)
{
    struct Case
    {
        int16_t mode;
        // The answer expected from DecideDrawBet: 0 folds, 3 calls.
        int32_t action;
    };
    // Top hand calls; a bluff folds.
    for (const Case c : {Case{6, 3}, Case{7, 3}, Case{10, 0}, Case{8, 0}})
    {
        SCOPED_TRACE(c.mode);
        Hand(2, kPairOfKings);
        table->GetPot().StartBettingRound(1, 0);
        table->GetPot().Bet(10);
        ASSERT_FALSE(table->GetPot().MayRaise() && table->GetPot().CountActiveSeats() != 2);
        DecidedBefore(1, 2);
        // Set after DecidedBefore, so that the mode under test is the one the decision reads.
        drawMemory.drawBetMode[0] = c.mode;
        // A raise roll that fails, so the bluff meets the bet as it stands.
        RecordedDraws::answers = std::deque<uint32_t>(8, 99);
        if (table->GetPot().MayRaise())
            continue;
        EXPECT_EQ(DecideDrawBet(*decisions, 1, 2, 2, 1), c.action);
    }
}

TEST_F(DrawBettingTest, TheRaiseChanceShrinksWithTheSeatsAndTheSeatsOwnRaises)
{
    Hand(8, kPairOfKings);
    // No decision runs first in this test, so the player is put into the memory by hand.
    drawMemory.drawAiPlayer = &Seat(0);
    // Seat 0 faces seat 7's bet.
    table->GetPot().StartBettingRound(7, 3);
    table->GetPot().Bet(10);
    const int32_t c = DrawPersonality(Seat(0)).RaiseChance(2);
    struct Case
    {
        int32_t players;
        // The chance before the draw; the next field is the chance after it.
        int32_t first;
        int32_t second;
    };
    // x = own raises (0) + players - 2.
    for (const Case row : {Case{2, c, c}, Case{3, c, 2 * c / 3}, Case{4, 2 * c / 3, c / 2},
                           Case{5, c / 2, c / 3}, Case{6, c / 3, c / 4}, Case{8, c / 3, c / 4}})
    {
        SCOPED_TRACE(row.players);
        EXPECT_EQ(GetDrawRaiseChance(*decisions, 1, 2, row.players), row.first);
        EXPECT_EQ(GetDrawRaiseChance(*decisions, 0, 2, row.players), row.second);
    }
    // After the draw with nothing to call: half the way to certain.
    table->GetPot().StartBettingRound(0, 3);
    // With c = 40 this is 40 + 60 / 2 = 70, and the eight players no longer lower it.
    EXPECT_EQ(GetDrawRaiseChance(*decisions, 0, 2, 8), c + (100 - c) / 2);
}

TEST_F(DrawBettingTest, AFirstDecisionDrawsItsOptimismAndSuspicionsInOrder)
{
    Hand(2, kPairOfKings);
    table->GetPot().StartBettingRound(0, 3);
    RecordedDraws::answers = {20, 20, 20, 20};
    DecideDrawBet(*decisions, 1, 2, 2, 1);
    // The decision may draw more after these 28, so only a minimum is asked. It also guards the
    // indexing below: four draws out of 21 for the optimism, then 24 out of 51 for the suspicions.
    ASSERT_GE(RecordedDraws::asked.size(), 28u);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(RecordedDraws::asked[i], 21u);
    for (int32_t i = 4; i < 28; ++i)
        EXPECT_EQ(RecordedDraws::asked[i], 51u);
    // All four optimism draws were 20, the highest a bound of 21 allows.
    EXPECT_DOUBLE_EQ(drawMemory.drawEstimateScale[0], 1.4);
    EXPECT_DOUBLE_EQ(drawMemory.drawSuspicion[0][0], 0.25);
    EXPECT_EQ(drawMemory.drawDecidedRound[0], 1);
    EXPECT_EQ(drawMemory.drawHandClass[0], 16);
}
} // namespace
} // namespace poker_table
