#include "games/poker/board/TexasDecider.h"

#include "games/poker/board/BoardDecisionSteps.h"
#include "tests/games/poker/board/BoardDeciderFixture.h"

#include <cmath>
#include <vector>

namespace poker_table
{
namespace
{

class TexasDeciderTest : public BoardDeciderTest
{
protected:
    void SetUp() override
    {
        PokerTableTest::SetUp();
        SitTwo(0);
    }

    int32_t Decide(int32_t boardUp, std::initializer_list<uint32_t> answers)
    {
        RecordedDraws::answers = answers;
        RecordedDraws::asked.clear();
        return TexasDecider::DecideTexasAction(boardUp, 2, 2);
    }
};

TEST_F(TexasDeciderTest, FirstDecisionCountsItsTrialHitsIntoAnIntent)
{
    Give(Seat(kChair), {kSpades + 0, kClubs + 0});
    const int32_t noiseRange = Seat(kChair).TexasNoiseRange();
    const int32_t trials = 6 - 2 + Seat(kChair).TexasLooseness() + 9;
    ASSERT_GE(trials, 6);
    ASSERT_LT(Seat(kChair).TexasRaiseChance(1), 100);
    struct Case
    {
        int32_t hits;
        int16_t intent;
    };
    constexpr Case kCases[] = {{0, 2}, {1, 3}, {2, 3}, {3, 4}, {4, 4}, {5, 5}, {6, 5}};
    for (const Case& c : kCases)
    {
        BoardSeatMemory::Get().decidedBoard[kChair] = BoardSeatMemory::kUndecided;
        OtherActsFirst(1);
        // Noise, the starting-hand draw, then each trial: 0 hits and 99 misses.
        std::vector<uint32_t> answers = {0, 0, 0};
        for (int32_t trial = 0; trial < trials; ++trial)
            answers.push_back(trial < c.hits ? 0 : 99);
        answers.push_back(99); // the raise test fails
        RecordedDraws::answers.assign(answers.begin(), answers.end());
        RecordedDraws::asked.clear();
        // Owing the bet and not raising, the seat calls.
        EXPECT_EQ(TexasDecider::DecideTexasAction(0, 2, 2), 3) << c.hits << " hits";
        EXPECT_EQ(Intent(), c.intent) << c.hits << " hits";
        std::vector<uint32_t> asked = {static_cast<uint32_t>(noiseRange),
                                       static_cast<uint32_t>(noiseRange), 100};
        asked.insert(asked.end(), trials, 100);
        if (c.intent >= 3)
            asked.push_back(100);
        EXPECT_EQ(RecordedDraws::asked, asked) << c.hits << " hits";
        EXPECT_EQ(BoardSeatMemory::Get().startClass[kChair], 6);
    }
}

TEST_F(TexasDeciderTest, AHandNotWorthPlayingFoldsToABetAndBetsFreeOnlyAtHome)
{
    Give(Seat(kChair), {kClubs + 6, kDiamonds + 1});
    OtherActsFirst(1);
    // The starting-hand draw of 99 puts it out unless its chance is certain.
    EXPECT_EQ(Decide(0, {0, 0, 99}), 0);
    EXPECT_EQ(Intent(), 0);
    EXPECT_EQ(RecordedDraws::asked.size(), 3u);

    // Its second decision before the flop keeps the intent and draws nothing to check.
    OtherActsFirst(0);
    EXPECT_EQ(Decide(0, {}), 1);
    EXPECT_TRUE(RecordedDraws::asked.empty());

    // At home the free bet weighs the checks before it: noise 10 and one check times the
    // callers draw must pass 10.
    const int32_t weight = Seat(kChair).TexasCallersWeight();
    ASSERT_GE(weight, 1);
    table->SetGame(7);
    BoardSeatMemory::Get().noise[kChair] = 10;
    OtherActsFirst(0);
    EXPECT_EQ(Decide(0, {0}), 1);
    EXPECT_EQ(RecordedDraws::asked, (std::vector<uint32_t>{static_cast<uint32_t>(weight + 1)}));
    OtherActsFirst(0);
    EXPECT_EQ(Decide(0, {1, 2}), 2);
    EXPECT_EQ(RecordedDraws::asked, (std::vector<uint32_t>{static_cast<uint32_t>(weight + 1), 3}));
    EXPECT_EQ(Seat(kChair).GetRaiseLevel(), 3);
}

TEST_F(TexasDeciderTest, TheNutsOnTheRiverBetsAndRaisesAtTheTopLevel)
{
    // A royal flush with the board: nothing beats it.
    Give(Seat(kChair), {kSpades + 0, kSpades + 12});
    Give(*table->GetBoardSeat(),
         {kSpades + 11, kSpades + 10, kSpades + 9, kHearts + 1, kDiamonds + 2});
    struct Case
    {
        const char* name;
        int32_t otherBets; // -1: the chair acts first
        std::vector<uint32_t> answers;
        int32_t action;
        std::vector<uint32_t> asked;
    };
    const Case kCases[] = {
        {"after a check", 0, {}, 2, {}},
        {"facing a bet", 2, {}, 4, {}},
        {"first, the rare check", -1, {0}, 1, {8}},
        {"first, the bet", -1, {5}, 2, {8}},
    };
    for (const Case& c : kCases)
    {
        BoardSeatMemory::Get().decidedBoard[kChair] = 4;
        if (c.otherBets < 0)
            ChairActsFirst();
        else
            OtherActsFirst(c.otherBets);
        RecordedDraws::answers.assign(c.answers.begin(), c.answers.end());
        RecordedDraws::asked.clear();
        EXPECT_EQ(TexasDecider::DecideTexasAction(5, 2, 2), c.action) << c.name;
        EXPECT_EQ(Intent(), 6) << c.name;
        EXPECT_EQ(Seat(kChair).GetRaiseLevel(), 3) << c.name;
        EXPECT_EQ(RecordedDraws::asked, c.asked) << c.name;
        EXPECT_LE(BoardSeatMemory::Get().winEstimate[kChair], 100.0);
    }
}
TEST_F(TexasDeciderTest, RaiseLevelsStandAboveTheFairShareByEachMargin)
{
    ChairActsFirst();
    TexasDecider::ConsultCurrentSeat();
    const int32_t m3 = Seat(kChair).TexasLevelThreshold(3);
    const int32_t m2 = Seat(kChair).TexasLevelThreshold(2);
    const int32_t m1 = Seat(kChair).TexasLevelThreshold(1);
    ASSERT_GT(m3, m2);
    ASSERT_GT(m2, m1);
    const uint32_t weight = static_cast<uint32_t>(Seat(kChair).TexasCallersWeight()) + 1;
    const uint32_t spread = static_cast<uint32_t>(Seat(kChair).TexasThresholdNoise());
    // Heads-up with both spread draws 0 the fair share is a half.
    const auto threshold = [](int32_t margin) { return 0.5 + margin / 100.0; };
    struct Case
    {
        double win;
        int16_t noise; // above 10 it lifts the bluff estimate by (noise - 10) / 100
        int16_t intent;
    };
    const Case kCases[] = {
        {threshold(m3) + 1e-9, 0, 5},  {threshold(m3), 0, 4},
        {threshold(m2) + 1e-9, 0, 4},  {threshold(m2), 0, 3},
        {threshold(m1) + 1e-9, 0, 3},  {threshold(m1), 0, 99},
        {threshold(m1), 11, 10},       {threshold(m1), 10, 99},
        {threshold(m1), 10 + 100, 12}, {0, static_cast<int16_t>(10 + m2 + 51), 11},
    };
    for (const Case& c : kCases)
    {
        BoardSeatMemory& memory = BoardSeatMemory::Get();
        memory.winEstimate[kChair] = c.win;
        memory.noise[kChair] = c.noise;
        memory.intent[kChair] = 99;
        RecordedDraws::answers = {0, 0, 0};
        RecordedDraws::asked.clear();
        EXPECT_EQ(BoardDecisionSteps::ChooseRaiseLevel(2), c.intent == 99 ? 0 : 1)
            << c.win << " " << c.noise;
        EXPECT_EQ(Intent(), c.intent) << c.win << " " << c.noise;
        EXPECT_EQ(RecordedDraws::asked, (std::vector<uint32_t>{weight, spread, spread}));
    }
}
TEST_F(TexasDeciderTest, PotOddsFoldExactlyWhenTheEstimateDoesNotPayForTheCall)
{
    // On the river, judged already: nothing beats or ties the seat in the class counts, so
    // the estimate is its estimate factor; both draws of the fold spread 0 leave the limit 1.
    Give(Seat(kChair), {kSpades + 0, kSpades + 12});
    Give(*table->GetBoardSeat(),
         {kClubs + 1, kHearts + 5, kDiamonds + 8, kHearts + 10, kClubs + 3});
    BoardSeatMemory& memory = BoardSeatMemory::Get();
    memory.opponentFactor[kChair].fill(1e9);
    memory.classBeats[kChair].fill(0);
    memory.classTies[kChair].fill(0);
    memory.classLoses[kChair].fill(100);
    const uint32_t spread = static_cast<uint32_t>(Seat(kChair).TexasLateSpread());
    struct Case
    {
        double estimate; // the pot is the bet owed, so this is the ratio
        bool folds;
    };
    constexpr Case kCases[] = {{1.0, true}, {0.5, true}, {1.001, false}};
    for (const Case& c : kCases)
    {
        memory.decidedBoard[kChair] = 5;
        memory.liveAtEstimate[kChair] = 2;
        memory.intent[kChair] = 1;
        memory.estimateFactor[kChair] = c.estimate;
        OtherActsFirst(2);
        ASSERT_EQ(table->GetPot().GetPotTotal(), table->GetPot().AmountToCall());
        const int32_t action = Decide(5, {0, 0, 0});
        EXPECT_EQ(action == 0, c.folds) << c.estimate;
        EXPECT_EQ(
            std::vector<uint32_t>(RecordedDraws::asked.begin(), RecordedDraws::asked.begin() + 3),
            (std::vector<uint32_t>{spread, spread, spread}))
            << c.estimate;
    }
}
// A class with no holding counted gives 0/0 for its factor: a factor that is not a number counts
// as a negative one, so the product, and with it the estimate, is 0 from there on. The build
// keeps IEEE comparisons (no fast-math) for this.
TEST_F(TexasDeciderTest, AFactorThatIsNotANumberEndsTheEstimateAtNothing)
{
    EXPECT_EQ(BoardDecisionSteps::Floored(std::nan("")), 0.0);
    EXPECT_EQ(BoardDecisionSteps::Floored(-0.5), 0.0);
    Give(Seat(kChair), {kSpades + 0, kSpades + 12});
    Give(*table->GetBoardSeat(),
         {kClubs + 1, kHearts + 5, kDiamonds + 8, kHearts + 10, kClubs + 3});
    BoardSeatMemory& memory = BoardSeatMemory::Get();
    memory.opponentFactor[kChair].fill(1e9);
    memory.estimateFactor[kChair] = 1;
    memory.classBeats[kChair].fill(0);
    memory.classTies[kChair].fill(0);
    memory.classLoses[kChair].fill(100);
    TexasDecider::ConsultCurrentSeat();
    EXPECT_EQ(TexasDecider::EstimateTexasWinChance(5, 2), 1.0);
    for (const int32_t empty : {0, BoardSeatMemory::kClasses - 1})
    {
        memory.classLoses[kChair].fill(100);
        memory.classLoses[kChair][empty] = 0;
        EXPECT_EQ(TexasDecider::EstimateTexasWinChance(5, 2), 0.0) << "class " << empty;
    }
}
} // namespace
} // namespace poker_table
