#include "games/poker/board/OmahaHiLoDecider.h"

#include "games/poker/board/BoardDecisionSteps.h"
#include "tests/games/poker/board/BoardDeciderFixture.h"

#include <cmath>

namespace poker_table
{
namespace
{
class OmahaHiLoDeciderTest : public BoardDeciderTest
{
protected:
    void SetUp() override
    {
        PokerTableTest::SetUp();
        SitTwo(2);
        OmahaHiLoDecider::ConsultCurrentSeat();
    }
};

TEST_F(OmahaHiLoDeciderTest, LowCardsScoreByTheirCountAndTheTwoLowest)
{
    const int32_t s5 = Seat(kChair).OmahaHiLoParameter5();
    struct Case
    {
        std::initializer_list<int32_t> cards; // suit block times 13 plus rank, 0 the ace
        int32_t score;
    };
    const Case kCases[] = {
        {{0, 13 + 1, 26 + 2, 39 + 12}, 3 * s5 + 22},         // A 2 3 K
        {{0, 13 + 1, 26 + 2, 39 + 3}, 2 * s5 + 16},          // four low cards: no count score
        {{0, 13 + 12, 26 + 11, 39 + 10}, 0},                 // a single low card
        {{0, 13 + 4, 26 + 11, 39 + 10}, 2 * s5 + 11},        // A 5
        {{2, 13 + 3, 26 + 11, 39 + 10}, (s5 + 3) + s5 + s5}, // 3 4
    };
    for (const Case& c : kCases)
    {
        Give(Seat(kChair), c.cards);
        EXPECT_EQ(OmahaHiLoDecider::LowScore(Seat(kChair).GetCards()), c.score);
    }
}

TEST_F(OmahaHiLoDeciderTest, TheEstimateBlendsTheHalvesByTheLowsTheBoardAllows)
{
    BoardSeatMemory& memory = BoardSeatMemory::Get();
    memory.estimateFactor[kChair] = 1;
    memory.opponentFactor[kChair].fill(1e9);
    // No strong hand on the board: the high tree is the high product.
    memory.drawCounts[kChair] = {1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    memory.classBeats[kChair] = {1, 2, 0, 0, 0, 0};
    memory.classTies[kChair] = {0, 0, 0, 0, 0, 0};
    memory.classLoses[kChair] = {9, 8, 0, 0, 0, 0};
    const double high = std::pow(0.9, 6);
    const double low = std::pow(0.8, 6);
    // No low possible: the high half alone.
    memory.lowDrawCounts[kChair] = {1, 0, 0, 0};
    EXPECT_NEAR(OmahaHiLoDecider::EstimateOmahaHiLoWinChance(5, 2), high, 1e-12);
    // A low certain, the seat's the best of it half the time.
    memory.lowDrawCounts[kChair] = {0, 1, 0, 1};
    const double d = Seat(kChair).OmahaHiLoParameter6() / 100.0;
    const double m = 0.5 * (high + 0.5);
    EXPECT_NEAR(OmahaHiLoDecider::EstimateOmahaHiLoWinChance(5, 2),
                (1 - d) * 0.5 * (low + high) + d * m, 1e-12);
}
} // namespace
} // namespace poker_table
