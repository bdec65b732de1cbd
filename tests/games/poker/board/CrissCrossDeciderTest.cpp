#include "games/poker/board/CrissCrossDecider.h"

#include "games/poker/board/BoardDecisionSteps.h"
#include "tests/games/poker/board/BoardDeciderFixture.h"

#include <vector>

namespace poker_table
{
namespace
{
constexpr int32_t kCrissCross = 21;

class CrissCrossDeciderTest : public BoardDeciderTest
{
protected:
    void SetUp() override
    {
        PokerTableTest::SetUp();
        SitTwo(kCrissCross);
        // The first personality's numbers, whatever character the chair drew.
        Seat(kChair).SetCrissCrossPersonality(1);
        Give(Seat(kOther), {kClubs + 1, kClubs + 2, kClubs + 3, kClubs + 4});
    }

    // The cross in dealing order: the column's first card, the row's, the column's second, the
    // row's second, and the centre.
    void Cross(std::initializer_list<int32_t> cards) { Give(*table->GetBoardSeat(), cards); }

    BoardSeatMemory& Memory() { return BoardSeatMemory::Get(); }

    // As the fixture's, with the whole low chance on the column, which holds the high hand.
    void Judged(int32_t boardUp, double high, double split)
    {
        BoardDeciderTest::Judged(boardUp, 1, high, split);
        BoardSeatMemory& memory = Memory();
        memory.lowChanceColumn[kChair] = split;
        memory.lowChanceRow[kChair] = 0;
        memory.highOnColumn[kChair] = 1;
        memory.highOnRow[kChair] = 0;
    }
};

TEST_F(CrissCrossDeciderTest, TheOneWayValueCountsEachOpponentAHalf)
{
    struct Case
    {
        int32_t opponents;
        double draws, highOrLow, either, value;
    };
    constexpr Case kCases[] = {
        {0, 0.1, 0.6, 0.9, 0.1 + 0.6 + 0.5},
        {1, 0.1, 0.6, 0.9, (0.1 + 0.6) * 0.5 + 0.25},
        {2, 0.1, 0.6, 0.9, (0.1 + 0.6) * 0.25 + 0.125 + 0.5 * (0.1 + 0.9) * 0.5},
    };
    for (const Case& c : kCases)
        EXPECT_NEAR(CrissCrossDecider::OneWayValue(c.draws, c.highOrLow, c.either, c.opponents),
                    c.value, 1e-12)
            << c.opponents << " opponents";
}

TEST_F(CrissCrossDeciderTest, BothWaysIsChosenOnlyWhenItIsWorthMoreThanOneWay)
{
    CrissCrossDecider::ConsultCurrentSeat();
    const double weight = Seat(kChair).CrissCrossSteppedNumber() * 0.005;
    struct Case
    {
        const char* name;
        double high, split;
        int32_t bothWays;
        double estimate;
    };
    // One opponent who plays every hand: m = max(high, split), the line with the high hand has
    // the whole low chance, and going both ways is worth (3 min + 2 max) / 5.
    const Case kCases[] = {
        {"one way", 0.9, 0.1, 0, 0.9 * 0.5 + 0.25},
        {"both ways", 0.95, 0.95, 1, 0.95},
    };
    for (const Case& c : kCases)
    {
        Judged(3, c.high, c.split);
        EXPECT_NEAR(CrissCrossDecider::CrissCrossWinEstimate(3, 2), c.estimate, 1e-12) << c.name;
        EXPECT_EQ(Memory().bothWays[kChair], c.bothWays) << c.name;
    }
    // With nobody left the draws count whole.
    Seat(kOther).SetStatus(PokerPlayer::kFolded);
    Judged(3, 0.2, 0.3);
    Memory().drawBonus[kChair] = 0.4;
    EXPECT_NEAR(CrissCrossDecider::CrissCrossWinEstimate(3, 2), weight * 0.4 + 1 + 0.5, 1e-12);
}

TEST_F(CrissCrossDeciderTest, ADeclarationFromTheLastEstimateGoesTheWayOfTheLargerChance)
{
    struct Case
    {
        const char* name;
        double high, lowColumn, lowRow;
        int32_t highOnRow, bothWays;
        int32_t declaration, line;
    };
    constexpr int32_t kUnchanged = 7;
    const Case kCases[] = {
        {"high", 0.8, 0.3, 0.5, 0, 0, 1, kUnchanged},
        {"a tie declares low", 0.5, 0.5, 0.2, 0, 0, 2, kUnchanged},
        {"both, the row carries the high hand", 0.8, 0.3, 0.7, 1, 1, 3, 1},
        {"both, the low is the column's", 0.8, 0.3, 0.7, 0, 1, 3, 0},
        {"both, the column's low is the better", 0.8, 0.7, 0.3, 0, 1, 3, 0},
    };
    for (const Case& c : kCases)
    {
        BoardSeatMemory& memory = Memory();
        memory.decidedBoard[kChair] = 5;
        memory.highChance[kChair] = c.high;
        memory.lowChanceColumn[kChair] = c.lowColumn;
        memory.lowChanceRow[kChair] = c.lowRow;
        memory.splitChance[kChair] = std::max(c.lowColumn, c.lowRow);
        memory.highOnRow[kChair] = c.highOnRow;
        memory.highOnColumn[kChair] = 1 - c.highOnRow;
        memory.bothWays[kChair] = c.bothWays;
        int32_t declaration = 0, line = kUnchanged;
        RecordedDraws::Answer({});
        CrissCrossDecider::DecideCrissCrossDeclare(declaration, line);
        EXPECT_EQ(declaration, c.declaration) << c.name;
        EXPECT_EQ(line, c.line) << c.name;
        // A seat that decided on the last round draws nothing more.
        EXPECT_TRUE(RecordedDraws::asked.empty()) << c.name;
    }
}

TEST_F(CrissCrossDeciderTest, TheLowChancesFollowTheLinesThatShow)
{
    // A wheel draw: the seat's ace to four, the column's first card a nine, the row's a queen.
    Give(Seat(kChair), {kSpades, kHearts + 1, kDiamonds + 2, kSpades + 3});
    Cross({kDiamonds + 8, kHearts + 11, kSpades + 12, kDiamonds + 10, kHearts + 9});
    CrissCrossDecider::ConsultCurrentSeat();
    const BoardSeatMemory& memory = Memory();
    CrissCrossDecider::EstimateCrissCrossHand(0);
    EXPECT_EQ(memory.lowChanceColumn[kChair], 0);
    EXPECT_EQ(memory.lowChanceRow[kChair], 0);
    EXPECT_GT(memory.drawBonus[kChair], 0);
    // One card up: only the column has a low, and the made nine-low draws to nothing more.
    CrissCrossDecider::EstimateCrissCrossHand(1);
    EXPECT_GT(memory.lowChanceColumn[kChair], 0.5);
    EXPECT_EQ(memory.lowChanceRow[kChair], 0);
    EXPECT_EQ(memory.splitChance[kChair], memory.lowChanceColumn[kChair]);
    EXPECT_EQ(memory.drawBonus[kChair], 0);
    // The row's queen-low is worse than the column's nine.
    CrissCrossDecider::EstimateCrissCrossHand(2);
    EXPECT_LT(memory.lowChanceRow[kChair], memory.lowChanceColumn[kChair]);
    EXPECT_EQ(memory.splitChance[kChair], memory.lowChanceColumn[kChair]);
}

TEST_F(CrissCrossDeciderTest, SureAndNearSureHandsSetTheirIntentByTheCardsShowing)
{
    struct Case
    {
        const char* name;
        int32_t boardUp;
        double high, split;
        std::vector<uint32_t> answers;
        std::vector<uint32_t> asked;
        int16_t intent;
    };
    const Case kCases[] = {
        {"a sure low at the end", 5, 0.5, 0.99995, {}, {}, 6},
        {"a near-sure high at the end", 5, 0.995, 0.5, {}, {}, 8},
        {"near sure with four up", 4, 0.5, 0.995, {}, {}, 9},
        {"a low at three, on the coin", 3, 0.5, 0.995, {0}, {2}, 9},
        {"a low at three, off the coin", 3, 0.5, 0.995, {1}, {2}, 1},
        // The high chance gets its own coin once the low's has failed.
        {"both at three, the second coin", 3, 0.995, 0.995, {1, 0}, {2, 2}, 9},
        {"a high at two draws a third", 2, 0.995, 0.5, {0}, {3}, 9},
        {"nothing near sure", 2, 0.9, 0.9, {}, {}, 1},
        {"nothing before the first card", 0, 0.995, 0.995, {}, {}, 1},
    };
    for (const Case& c : kCases)
    {
        CrissCrossDecider::ConsultCurrentSeat();
        Judged(c.boardUp, c.high, c.split);
        RecordedDraws::Answer(c.answers);
        CrissCrossDecider::MarkStrongHand(c.boardUp);
        EXPECT_EQ(Intent(), c.intent) << c.name;
        EXPECT_EQ(RecordedDraws::asked, c.asked) << c.name;
    }
}

TEST_F(CrissCrossDeciderTest, ThePotOddsLimitMovesOnlyByTheLoosenessBeforeTheFirstCard)
{
    const uint32_t spread = static_cast<uint32_t>(Seat(kChair).CrissCrossLateSpread());
    const uint32_t loose = static_cast<uint32_t>(Seat(kChair).CrissCrossLooseness());
    ASSERT_GE(loose, 2u);
    ASSERT_GE(spread, 2u);
    struct Case
    {
        const char* name;
        int32_t boardUp;
        std::vector<uint32_t> answers;
        std::vector<uint32_t> asked;
        int32_t action;
    };
    // A bet into an empty pot at a win estimate of 0.96: the seat folds at a limit of
    // 1 + X / 20 above it (X of 0) and calls below it (X of -1).
    const Case kCases[] = {
        {"no card up, within the limit", 0, {0}, {0, 0, 0, loose}, 0},
        {"no card up, looser", 0, {1}, {0, 0, 0, loose}, 3},
        {"a card up", 1, {0, 0, 1, 0}, {1, spread, spread, spread}, 3},
        {"a card up, within the limit", 1, {0, 1, 1, 0}, {1, spread, spread, spread}, 0},
    };
    for (const Case& c : kCases)
    {
        Give(Seat(kChair), {kSpades + 4, kHearts + 9, kDiamonds + 2, kClubs + 6});
        Cross({kSpades + 1, kHearts + 2, kDiamonds + 3, kClubs + 10, kHearts + 12});
        OtherActsFirst(1);
        // One opponent and no high chance: the estimate is (0 + split) / 2 + 1/4.
        Judged(c.boardUp, 0, 1.42);
        std::vector<uint32_t> answers = c.answers;
        answers.insert(answers.end(), 10, 99); // no raise level, no keep-calling
        RecordedDraws::Answer(answers);
        EXPECT_EQ(CrissCrossDecider::DecideCrissCrossAction(c.boardUp, 2, 2), c.action) << c.name;
        const std::vector<uint32_t> asked(RecordedDraws::asked.begin(),
                                          RecordedDraws::asked.begin() + c.asked.size());
        EXPECT_EQ(asked, c.asked) << c.name;
    }
}
} // namespace
} // namespace poker_table
