#include "games/poker/board/OmahaDecider.h"

#include "games/poker/board/BoardDecisionSteps.h"
#include "tests/games/poker/board/BoardDeciderFixture.h"

#include <cmath>
#include <vector>

namespace poker_table
{
namespace
{
class OmahaDeciderTest : public BoardDeciderTest
{
protected:
    void SetUp() override
    {
        PokerTableTest::SetUp();
        SitTwo(1);
    }
};

TEST_F(OmahaDeciderTest, HitsPastEachMarkDrawAThirdChanceForEachLevel)
{
    // Four unconnected rainbow cards score little, so the trials set the hits.
    Give(Seat(kChair), {1, 13 + 6, 26 + 9, 39 + 11});
    OmahaDecider::ConsultCurrentSeat();
    const int32_t score = OmahaDecider::StartScore(Seat(kChair).GetCards());
    const int32_t trials = score - 2 + 10;
    const int32_t base = score / 5;
    ASSERT_GT(Seat(kChair).OmahaLooseness(), 0);
    ASSERT_LT(Seat(kChair).OmahaLooseness(), 100);
    ASSERT_LE(base, 4);
    ASSERT_GE(base + trials, 12);
    struct Case
    {
        int32_t hits;
        std::vector<uint32_t> thirds; // the random(3) answers
        size_t thirdsAsked;
        int16_t intent;
    };
    const Case kCases[] = {
        {12, {0}, 1, 5},       {12, {1, 0}, 2, 4}, {12, {1, 1, 0}, 3, 3},
        {12, {1, 1, 1}, 3, 2}, {10, {0}, 1, 4},    {10, {1, 1}, 2, 2},
        {8, {1}, 1, 2},        {5, {}, 0, 2},      {4, {}, 0, 0},
    };
    for (const Case& c : kCases)
    {
        BoardSeatMemory::Get().decidedBoard[kChair] = BoardSeatMemory::kUndecided;
        OtherActsFirst(1);
        std::vector<uint32_t> answers = {0, 0};
        for (int32_t trial = 0; trial < trials; ++trial)
            answers.push_back(trial < c.hits - base ? 0 : 99);
        answers.insert(answers.end(), c.thirds.begin(), c.thirds.end());
        answers.push_back(99); // a raise test fails
        RecordedDraws::Answer(answers);
        const int32_t action = OmahaDecider::DecideOmahaAction(0, 2, 2);
        EXPECT_EQ(BoardSeatMemory::Get().intent[kChair], c.intent) << c.hits << " hits";
        // Owing a bet: intent 0 folds, the others call once their raise test fails.
        EXPECT_EQ(action, c.intent == 0 ? 0 : 3) << c.hits << " hits";
        size_t thirds = 0;
        for (size_t i = 2 + trials; i < RecordedDraws::asked.size(); ++i)
            thirds += RecordedDraws::asked[i] == 3;
        EXPECT_EQ(thirds, c.thirdsAsked) << c.hits << " hits";
    }
}

TEST_F(OmahaDeciderTest, ShowdownFactorCountsToTheSixthPowerAndNoHoldingsCountsNothing)
{
    OmahaDecider::ConsultCurrentSeat();
    BoardSeatMemory& memory = BoardSeatMemory::Get();
    memory.estimateFactor[kChair] = 1;
    // Every opponent plays each hand, and the board can make no strong hand: the tree hands
    // the showdown product through.
    memory.opponentFactor[kChair].fill(1e9);
    memory.drawCounts[kChair] = {1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    struct Case
    {
        int32_t beats, ties, loses;
        double estimate;
    };
    const Case kCases[] = {
        {1, 0, 9, std::pow(0.9, 6)},
        {0, 4, 0, std::pow(0.75, 6)},
        {0, 0, 0, 0},
        {10, 0, 0, 0},
    };
    for (const Case& c : kCases)
    {
        memory.classBeats[kChair][0] = c.beats;
        memory.classTies[kChair][0] = c.ties;
        memory.classLoses[kChair][0] = c.loses;
        EXPECT_NEAR(OmahaDecider::EstimateOmahaWinChance(5, 2), c.estimate, 1e-12)
            << c.beats << " " << c.ties << " " << c.loses;
    }
}

TEST_F(OmahaDeciderTest, TheTreeDampsLikelyTiersAndGivesEmptyTiersNoShare)
{
    OmahaDecider::ConsultCurrentSeat();
    const double a = Seat(kChair).OmahaParameter6() / 100.0;
    const double b = Seat(kChair).OmahaParameter7() / 100.0;
    ASSERT_GT(b, 0);
    // No full house or quads possible; every completion makes a flush, the seat's the best in
    // half of them and a lesser one in the other half; no straights are counted at all.
    const std::array<int32_t, 15> counts = {4, 0, 0, 4, 0, 0, 0, 0, 2, 2, 0, 0, 0, 0, 0};
    const double x3 = 1 - b; // a certain flush, damped by the whole b with no modelled opponent
    const double x4 = 1 - b;
    const double flush = x3 * (0.5 + a * 0.5);
    EXPECT_NEAR(OmahaDecider::DrawTree(counts, 0.25, 0),
                flush + (1 - x3) * x4 * 0 + (1 - x3) * (1 - x4) * 0.25, 1e-12);
    // Two modelled opponents: the damping and the lesser share are a third.
    const double x3m = 1 - b / 3;
    EXPECT_NEAR(OmahaDecider::DrawTree(counts, 0.25, 2),
                x3m * (0.5 + a / 3 * 0.5) + (1 - x3m) * (1 - (1 - b / 3)) * 0.25, 1e-12);
}
} // namespace
} // namespace poker_table
