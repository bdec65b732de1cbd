#include "games/poker/board/CincinnatiDecider.h"

#include "games/poker/board/BoardDecisionSteps.h"
#include "tests/games/poker/board/BoardDeciderFixture.h"

#include <cmath>
#include <vector>

namespace poker_table
{
namespace
{
constexpr int32_t kCincinnati = 20;
// A figure a case leaves unchecked.
constexpr int16_t kAny = -1;

class CincinnatiDeciderTest : public BoardDeciderTest
{
protected:
    void SetUp() override
    {
        PokerTableTest::SetUp();
        SitTwo(kCincinnati);
        // The first personality's numbers, whatever character the chair drew.
        Seat(kChair).SetCincinnatiPersonality(1);
        // Cards the other seat and the board do not need.
        Give(Seat(kOther), {kClubs + 1, kClubs + 2, kClubs + 3, kClubs + 4});
    }

    // The board cards, the first given turned first; the split card at `position`.
    void Board(std::initializer_list<int32_t> cards, int32_t position)
    {
        Give(*table->GetBoardSeat(), cards);
        table->SetBoardPosition(position);
    }

    int32_t Decide(int32_t boardUp, const std::vector<uint32_t>& answers)
    {
        RecordedDraws::Answer(answers);
        return CincinnatiDecider::DecideCincinnatiAction(boardUp, 2, 2);
    }
};

TEST_F(CincinnatiDeciderTest, TheSplitSuitsDecidingCardSetsTheSplitChanceAndTheSureIntents)
{
    const double kingOnly = 43.0 / 47; // the ace of the suit is the one card above
    struct Case
    {
        const char* name;
        std::initializer_list<int32_t> own;
        std::initializer_list<int32_t> board;
        int32_t position;
        int32_t boardUp;
        double split;
        double drawBonus;
        int16_t intent;
    };
    const Case kCases[] = {
        // Before the split card is up each suit and each half count an eighth.
        {"four aces", {kSpades, kHearts, kDiamonds, kClubs}, {1, 2, 3, 4}, 4, 0, 1, 1, 7},
        {"the split ace, a high split card",
         {kSpades, kHearts + 5, kDiamonds + 9, kClubs + 7},
         {kSpades + 12, kHearts + 2, kDiamonds + 3, kClubs + 9},
         1,
         4,
         1,
         0,
         6},
        {"the split ace, a low split card",
         {kSpades, kHearts + 5, kDiamonds + 9, kClubs + 7},
         {kSpades + 2, kHearts + 2, kDiamonds + 3, kClubs + 9},
         1,
         4,
         1,
         0,
         6},
        // Draws may add to the bonus before the last round, and a raise intent may follow.
        {"the split ace before the last round",
         {kSpades, kHearts + 5, kDiamonds + 9, kClubs + 7},
         {kSpades + 12, kHearts + 2, kDiamonds + 3, kClubs + 9},
         1,
         2,
         1,
         kAny,
         7},
        {"none of the split suit",
         {kHearts, kHearts + 5, kDiamonds + 9, kClubs + 7},
         {kSpades + 12, kHearts + 2, kDiamonds + 3, kClubs + 9},
         1,
         1,
         0,
         kAny,
         kAny},
        {"the king under a high split card",
         {kSpades + 12, kHearts + 5, kDiamonds + 9, kClubs + 7},
         {kSpades + 11, kHearts + 2, kDiamonds + 3, kClubs + 9},
         1,
         1,
         kingOnly,
         kAny,
         kAny},
        // At the third card every hand below a straight draws a fixed bonus by the board's
        // class; no card here stands alone at the top or bottom of its suit.
        {"the third card, no suit shared",
         {kSpades + 1, kHearts + 1, kDiamonds + 6, kClubs + 6},
         {kSpades + 12, kHearts + 8, kDiamonds + 3, kClubs + 10},
         4,
         3,
         kAny,
         0.2,
         kAny},
        {"the third card, two of a suit",
         {kSpades + 1, kHearts + 1, kDiamonds + 6, kClubs + 6},
         {kSpades + 12, kSpades + 8, kDiamonds + 3, kClubs + 10},
         4,
         3,
         kAny,
         0.14,
         kAny},
    };
    for (const Case& c : kCases)
    {
        BoardSeatMemory::Get().decidedBoard[kChair] = BoardSeatMemory::kUndecided;
        Give(Seat(kChair), c.own);
        Board(c.board, c.position);
        ChairActsFirst();
        // Every draw high: no raise, no return to reconsidering.
        Decide(c.boardUp, std::vector<uint32_t>(200, 99));
        const BoardSeatMemory& memory = BoardSeatMemory::Get();
        if (c.split != kAny)
        {
            EXPECT_NEAR(memory.splitChance[kChair], c.split, 1e-12) << c.name;
        }
        if (c.drawBonus != kAny)
        {
            EXPECT_NEAR(memory.drawBonus[kChair], c.drawBonus, 1e-12) << c.name;
        }
        if (c.intent != kAny)
        {
            EXPECT_EQ(Intent(), c.intent) << c.name;
        }
    }
}

TEST_F(CincinnatiDeciderTest, TheHighPercentileCountsTheBoardsHandsBelowTheSeats)
{
    // Row 16, four cards of one suit: the categories below a flush, and all hands.
    constexpr double kBelowFlush = 723654 + 2957310 + 2865330 + 389652 + 745392;
    constexpr double kRow16 = kBelowFlush + 10697016 + 523368 + 18507 + 148611;
    struct Case
    {
        const char* name;
        std::initializer_list<int32_t> own;
        int32_t boardUp;
        int16_t boardClass;
        double high;
    };
    const std::initializer_list<int32_t> hearts = {kHearts, kHearts + 12, kHearts + 6, kHearts + 3};
    const Case kCases[] = {
        // No card up: an ace-high hand reads 0.9 of row 1's high cards.
        {"ace high", {kSpades, kHearts + 12, kDiamonds + 6, kClubs + 5}, 0, 1, 164736 / 270725.0},
        // Four suited board cards above the seat's only one: the ladder starts at the nine.
        {"a nine flush",
         {kHearts + 8, kSpades + 1, kClubs + 9, kDiamonds + 7},
         4,
         16,
         (kBelowFlush + 10697016) / kRow16},
        {"a queen flush",
         {kHearts + 11, kSpades + 1, kClubs + 9, kDiamonds + 7},
         4,
         16,
         (kBelowFlush + 2139403) / kRow16},
    };
    for (const Case& c : kCases)
    {
        Give(Seat(kChair), c.own);
        Board(hearts, 1);
        ASSERT_EQ(table->GetBoardSeat()->GetCincinnatiCards(c.boardUp).CincinnatiHandClass(),
                  c.boardClass)
            << c.name;
        CincinnatiDecider::ConsultCurrentSeat();
        CincinnatiDecider::EstimateCincinnatiHand(c.boardUp);
        EXPECT_NEAR(BoardSeatMemory::Get().highChance[kChair], c.high, 1e-12) << c.name;
    }
}

TEST_F(CincinnatiDeciderTest, ThePotOddsLimitDrawsBySplitCardAndPosition)
{
    const int32_t spread = Seat(kChair).CincinnatiLateSpread();
    const int32_t loose = Seat(kChair).CincinnatiLooseness();
    const auto last = [&](int32_t boardUp)
    { return static_cast<uint32_t>((10 - std::min(spread, 10)) / 2 - boardUp + 5); };
    const auto n = [](int32_t v) { return static_cast<uint32_t>(v); };
    ASSERT_GE(loose, 2);
    struct Case
    {
        const char* name;
        int32_t boardUp;
        int32_t position;
        double estimate;
        std::vector<uint32_t> answers;
        std::vector<uint32_t> asked;
        int32_t action;
    };
    const Case kCases[] = {
        // The split card up on the last round: one other seat, no turns left.
        {"up, at the limit",
         4,
         4,
         1,
         {0, 0, 0, 0, 0},
         {1, 0, n(spread), n(spread), n(spread), last(4)},
         0},
        // Before it is up only the looseness and the last draw move the limit; position 1 draws
        // the looseness twice, position 2 the second time halved. Answers go only to the draws
        // of a range above 0.
        {"position 1", 0, 1, 0.95, {1, 0, 1}, {0, 0, 0, n(loose), n(loose), last(0)}, 3},
        {"position 1, at the limit",
         0,
         1,
         0.95,
         {0, 0, 0},
         {0, 0, 0, n(loose), n(loose), last(0)},
         0},
        {"position 2", 0, 2, 0.95, {0, 0, 0}, {0, 0, 0, n(loose), n(loose / 2), last(0)}, 0},
        {"position 3", 1, 3, 0.95, {1, 1}, {0, 0, 0, n(loose), last(1)}, 3},
    };
    for (const Case& c : kCases)
    {
        Give(Seat(kChair), {kSpades + 4, kHearts + 9, kDiamonds + 2, kClubs + 6});
        Board({kSpades + 1, kHearts + 2, kDiamonds + 3, kClubs + 10}, c.position);
        // A bet into an empty pot: the odds are the win estimate itself.
        OtherActsFirst(1);
        Judged(c.boardUp, 1, c.estimate, c.boardUp >= c.position ? c.estimate : 0.5);
        std::vector<uint32_t> answers = c.answers;
        answers.insert(answers.end(), 10, 99); // no raise level, no keep-calling
        EXPECT_EQ(Decide(c.boardUp, answers), c.action) << c.name;
        const std::vector<uint32_t> asked(RecordedDraws::asked.begin(),
                                          RecordedDraws::asked.begin() + c.asked.size());
        EXPECT_EQ(asked, c.asked) << c.name;
    }
}

TEST_F(CincinnatiDeciderTest, TheRaiseChanceLiftsOnTheLastRoundAndHalvesEarlyWhenOwing)
{
    const int32_t p = Seat(kChair).CincinnatiRaiseChance(3);
    ASSERT_GT(p, 1);
    struct Case
    {
        const char* name;
        int32_t boardUp;
        bool owing;
        int16_t intent;
        int32_t chance;
    };
    const Case kCases[] = {
        {"last round, free", 4, false, 5, p + (100 - p) / 2},
        {"second round, owing", 1, true, 5, p / 2},
        {"second round, owing, sure of the split", 1, true, 7, p},
        {"third card, owing", 3, true, 5, p},
    };
    for (const Case& c : kCases)
        for (const bool raises : {true, false})
        {
            Give(Seat(kChair), {kSpades + 4, kHearts + 9, kDiamonds + 2, kClubs + 6});
            Board({kSpades + 1, kHearts + 2, kDiamonds + 3, kClubs + 10}, 1);
            if (c.owing)
                OtherActsFirst(1);
            else
                ChairActsFirst();
            Judged(c.boardUp, c.intent, 0.5, 0.5);
            // The raise test, then no level drop, no return to 1 and the raise over a call.
            const uint32_t test = static_cast<uint32_t>(raises ? c.chance - 1 : c.chance);
            const int32_t action = Decide(c.boardUp, {test, 99, 99, 1, 99});
            const int32_t expected = raises ? (c.owing ? 4 : 2) : (c.owing ? 3 : 1);
            EXPECT_EQ(action, expected) << c.name << (raises ? " raising" : " not raising");
        }
}

TEST_F(CincinnatiDeciderTest, ALevelThreeRaiseCallsOnACoinUnlessItIsANearSureHand)
{
    const int32_t drop = Seat(kChair).CincinnatiLevelDropChance();
    const int32_t late = Seat(kChair).CincinnatiLateNumber();
    ASSERT_GT(drop, 0);
    ASSERT_LT(drop, 99);
    ASSERT_LT(late, 99);
    struct Case
    {
        const char* name;
        int16_t intent;
        std::vector<uint32_t> answers; // raise test, level drop, (late number,) coin
        int32_t action;
        int16_t intentAfter;
    };
    const Case kCases[] = {
        {"near sure, heads", 9, {0, 99, 99, 0}, 4, 9},
        {"near sure, stepped down", 9, {0, 0, 0}, 3, 4},
        {"level 3, heads", 5, {0, 99, 99, 0}, 3, 5},
        {"level 3, tails", 5, {0, 99, 99, 1}, 4, 5},
        // Sure of the split half: no draw against the late number.
        {"sure of the split", 7, {0, 99, 1}, 4, 7},
        {"a level 1 bluff, tails", 10, {0, 99, 99, 0}, 0, 10},
        {"level 1, tails", 3, {0, 99, 99, 0}, 3, 3},
    };
    for (const Case& c : kCases)
    {
        Give(Seat(kChair), {kSpades + 4, kHearts + 9, kDiamonds + 2, kClubs + 6});
        Board({kSpades + 1, kHearts + 2, kDiamonds + 3, kClubs + 10}, 1);
        OtherActsFirst(1);
        Judged(3, c.intent, 0.5, 0.5);
        EXPECT_EQ(Decide(3, c.answers), c.action) << c.name;
        EXPECT_EQ(Intent(), c.intentAfter) << c.name;
    }
}

TEST_F(CincinnatiDeciderTest, TheWinEstimateReadsTheSplitHalfByWhetherItsCardIsUp)
{
    CincinnatiDecider::ConsultCurrentSeat();
    Board({kSpades + 1, kHearts + 2, kDiamonds + 3, kClubs + 10}, 3);
    const double weight = Seat(kChair).CincinnatiSteppedNumber() * 0.01;
    struct Case
    {
        const char* name;
        int32_t boardUp;
        bool otherIn;
        double high, split, bonus, estimate;
    };
    const Case kCases[] = {
        {"no other seat", 1, false, 0.3, 0.2, 0.5, 1.25 * (1 + weight * 0.5)},
        {"before the split card", 2, true, 0.6, 0.7, 0, 1.25 * (0.6 + 2 * 0.2)},
        {"once it is up", 3, true, 0.6, 0.7, 0, 1.25 * (0.6 + 4 * 0.7) * 0.2},
        {"a product below 0", 2, true, 0.1, 0.1, 0.2, 1.25 * weight * 0.2},
        {"a product not a number", 2, true, std::nan(""), 0.1, 0.2, 1.25 * weight * 0.2},
    };
    for (const Case& c : kCases)
    {
        Seat(kOther).SetStatus(c.otherIn ? PokerPlayer::kIn : PokerPlayer::kFolded);
        Judged(c.boardUp, 1, c.high, c.split);
        BoardSeatMemory::Get().drawBonus[kChair] = c.bonus;
        BoardSeatMemory::Get().estimateFactor[kChair] = 1.25;
        EXPECT_NEAR(CincinnatiDecider::CincinnatiWinEstimate(c.boardUp, 2), c.estimate, 1e-12)
            << c.name;
    }
}
} // namespace
} // namespace poker_table
