/*
 * Checks the lowball deciders on the same scripted table as the draw tests, switched to game 6.
 * One test feeds DecideLowballBet a made low and a roll and reads the bet mode it leaves in the
 * draw memory; the other reads the flags written by DecideLowballDiscards.
 */
#include "games/poker/drawstud/computer/DrawDiscards.h"
#include "tests/games/poker/drawstud/computer/DrawDeciderFixture.h"

#include <numeric>

namespace poker_table
{
namespace
{
class LowballDecisionsTest : public DrawDeciderTest
{
protected:
    void SetUp() override
    {
        DrawDeciderTest::SetUp();
        table->SetGame(6);
        // The base class set the card values before the game was changed, so they are set again
        // under game 6.
        table->GetDeck()->SetCardValues();
    }
};

// Card numbers: 13 x suit + rank, the ace 0.
constexpr std::initializer_list<int32_t> kWheel = {0, 14, 28, 42, 4};
constexpr std::initializer_list<int32_t> kSixFour = {5, 16, 28, 40, 13};
// Modulo 13 the ranks are 6, 3, 2, 1 and 0: seven, four, three, two, ace, with no pair.
constexpr std::initializer_list<int32_t> kSevenFour = {6, 16, 28, 40, 13};
constexpr std::initializer_list<int32_t> kSevenSix = {6, 18, 28, 40, 13};

TEST_F(LowballDecisionsTest, TheBestLowsStartTheRoundAsMonsters)
{
    struct Case
    {
        const char* name;
        std::initializer_list<int32_t> cards;
        uint32_t roll;
        bool strong;
        int16_t mode;
    };
    // The rolls stand on both sides of each limit: 7 passes and 8 fails for seven-four, 4 passes
    // and 5 fails for seven-six. The two best lows get a 9, so they are strong even on a roll that
    // fails the others.
    const Case kCases[] = {
        {"a wheel plays the top hand", kWheel, 9, true, 6},
        {"six-four is strong", kSixFour, 9, true, 7},
        {"seven-four is strong eight times in ten", kSevenFour, 7, true, 7},
        {"seven-four otherwise has no plan", kSevenFour, 8, false, 0},
        {"seven-six is strong half the time", kSevenSix, 4, true, 7},
        {"seven-six otherwise has no plan", kSevenSix, 5, false, 0},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Hand(2, c.cards);
        table->GetPot().StartBettingRound(0, 3);
        drawMemory.drawDecidedRound[0] = 1;
        drawMemory.drawEstimateScale[0] = 1.0;
        // After the draw: the bias draw, then the class's roll.
        RecordedDraws::answers = {0, c.roll};
        DecideLowballBet(*decisions, 0, 2, 2);
        // The memory is not reset between cases. A weak case follows a strong one that left mode
        // 7, so the decision has to replace the old mode.
        if (c.strong)
            EXPECT_EQ(drawMemory.drawBetMode[0], c.mode);
        else
            EXPECT_NE(drawMemory.drawBetMode[0], 7);
        RecordedDraws::asked.clear();
    }
}

TEST_F(LowballDecisionsTest, AMadeLowStandsPatAndADrawKeepsTheLowestRanks)
{
    Hand(2, kWheel);
    drawMemory.drawDecidedRound[0] = 1;
    drawMemory.drawEstimateScale[0] = 1.0;
    CardSet::DiscardFlags flags{};
    // Every card starts marked for discard, so standing pat has to clear all five flags.
    flags.fill(1);
    DecideLowballDiscards(*decisions, flags, 2);
    EXPECT_EQ(std::accumulate(flags.begin(), flags.end(), 0), 0);
    // Kings and queens: nothing to keep but the lowest ranks, three cards at most.
    Hand(2, {12, 25, 11, 24, 0});
    DecideLowballDiscards(*decisions, flags, 2);
    const int32_t drawn = std::accumulate(flags.begin(), flags.end(), 0);
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 3);
}
} // namespace
} // namespace poker_table
