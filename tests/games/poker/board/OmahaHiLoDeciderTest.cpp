#include "games/poker/board/OmahaHiLoDecider.h"

#include "games/poker/board/BoardDecisionSteps.h"
#include "games/poker/board/OmahaDecider.h"
#include "tests/games/poker/board/BoardDeciderFixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
// The first round scores twice the high start plus the low score: a fifteenth of it counts as
// hits at once, and a third of it, less the seats still in, plus ten, is the number of trials,
// each drawn from 100 against the start chance read once.
TEST_F(OmahaHiLoDeciderTest, TheFirstRoundTriesAThirdOfTheCombinedScore)
{
    Give(Seat(kChair), {0, 13 + 1, 26 + 2, 39 + 12});
    const CardSet cards = Seat(kChair).GetCards();
    const int32_t combined =
        2 * OmahaDecider::StartScore(cards) + OmahaHiLoDecider::LowScore(cards);
    const int32_t live = 2;
    const int32_t trials = combined / 3 - live + 10;
    ASSERT_GT(trials, 0);
    const auto intentFor = [](int32_t hits) {
        return hits >= 12 ? 5 : hits >= 10 ? 4 : hits >= 8 ? 3 : hits < 5 ? 0 : 2;
    };
    for (const bool hit : {true, false})
    {
        SCOPED_TRACE(hit ? "every trial hits" : "no trial hits");
        BoardSeatMemory::Get().decidedBoard[kChair] = BoardSeatMemory::kUndecided;
        OtherActsFirst(1);
        std::vector<uint32_t> answers = {0, 0};
        answers.insert(answers.end(), trials, hit ? 0 : 99);
        answers.insert(answers.end(), {0, 99});
        RecordedDraws::Answer(answers);
        OmahaHiLoDecider::DecideOmahaHiLoAction(0, 2, live);
        const int32_t hits = combined / 15 + (hit ? trials : 0);
        EXPECT_EQ(BoardSeatMemory::Get().intent[kChair], intentFor(hits)) << hits << " hits";
        const auto& asked = RecordedDraws::asked;
        ASSERT_GE(asked.size(), static_cast<size_t>(2 + trials));
        EXPECT_EQ(std::count(asked.begin() + 2, asked.begin() + 2 + trials, 100u), trials);
        EXPECT_EQ(asked.size() > static_cast<size_t>(2 + trials) && asked[2 + trials] == 3,
                  hits >= 8)
            << hits << " hits";
    }
}
} // namespace
} // namespace poker_table
