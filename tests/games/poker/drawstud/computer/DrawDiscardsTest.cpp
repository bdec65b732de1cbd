/*
 * Checks how many cards DecideDrawDiscards throws from a draw hand when its random draws are
 * scripted. A test deals a hand to chair 0, presets the seat's draw memory, loads the script, runs
 * the decider once and then reads two results: the discard flags, summed to a count, and the bluff
 * marks left in the memory. The script has to be in place before the decision, since answers are
 * used up in the order they are asked for.
 */
#include "games/poker/drawstud/computer/DrawDiscards.h"

#include "games/poker/drawstud/computer/DrawPersonality.h"
#include "tests/games/poker/drawstud/computer/DrawDeciderFixture.h"

#include <numeric>

namespace poker_table
{
namespace
{
using DrawDiscardsTest = DrawDeciderTest;

// Card numbers: 13 x suit + rank, the ace 0.
constexpr std::initializer_list<int32_t> kFourKings = {12, 25, 38, 51, 2};
// Taken modulo 13, the numbers 12, 25 and 38 are kings of three suits, while 2 and 17 are a three
// and a five that pair with nothing.
constexpr std::initializer_list<int32_t> kThreeKings = {12, 25, 38, 2, 17};
constexpr std::initializer_list<int32_t> kTwoPair = {12, 25, 4, 17, 7};

TEST_F(DrawDiscardsTest, EachHandDrawsItsNormalCountOrItsDisguise)
{
    struct Case
    {
        const char* name;
        std::initializer_list<int32_t> cards;
        std::initializer_list<uint32_t> draws;
        int32_t drawn;
        int32_t patBluff;
        int32_t oneCardBluff;
        // The disguise needs a personality number above 0.
        bool needsTricky;
        bool needsNoise;
    };
    // Answers are reduced modulo the range asked. For two pair, 599 leaves the normal one-card
    // draw, while 0 followed by 0 stands pat and sets the pat mark.
    const Case kCases[] = {
        {"four of a kind stands pat", kFourKings, {0}, 0, 0, 0, false, false},
        {"four of a kind throws the fifth", kFourKings, {1}, 1, 0, 0, false, false},
        {"three of a kind draws one", kThreeKings, {19}, 1, 0, 0, false, false},
        {"three of a kind draws two", kThreeKings, {0}, 2, 0, 0, true, false},
        {"two pair draws one", kTwoPair, {599}, 1, 0, 0, false, false},
        {"two pair stands pat", kTwoPair, {0, 0}, 0, 1, 0, false, true},
        {"a pair draws three", kPairOfKings, {79, 1199, 1199}, 3, 0, 0, false, false},
        {"a pair draws two", kPairOfKings, {0}, 2, 0, 0, true, false},
        {"a pair draws one as a bluff", kPairOfKings, {79, 0, 0}, 1, 0, 1, false, true},
        {"a pair stands pat as a bluff", kPairOfKings, {79, 1199, 0, 0}, 0, 1, 0, false, true},
        {"nothing draws three", kNothing, {79, 1199, 1199}, 3, 0, 0, false, false},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Hand(2, c.cards);
        // The chances come from the seat itself, so a disguise whose chance or range is zero for
        // this seat cannot be scripted and its case is passed over.
        const DrawPersonality p(Seat(0));
        if ((c.needsTricky && p.TrickyDrawChance() <= 0) || (c.needsNoise && p.NoiseRange() <= 0))
            continue;
        // A first-round decision was made, so no fresh outlook is drawn.
        drawMemory.drawDecidedRound[0] = 1;
        // Both marks start at 1, so an expected 0 shows that the decision cleared the mark.
        drawMemory.drawPatBluff[0] = 1;
        drawMemory.drawOneCardBluff[0] = 1;
        RecordedDraws::answers = c.draws;
        CardSet::DiscardFlags flags{};
        DecideDrawDiscards(*decisions, flags, 2);
        EXPECT_EQ(std::accumulate(flags.begin(), flags.end(), 0), c.drawn);
        EXPECT_EQ(drawMemory.drawPatBluff[0], c.patBluff);
        EXPECT_EQ(drawMemory.drawOneCardBluff[0], c.oneCardBluff);
    }
}

TEST_F(DrawDiscardsTest, AnAllInSeatNeverDisguisesAndAFreshSeatDrawsItsOutlook)
{
    Hand(2, kFourKings);
    Seat(0).SetStatus(PokerPlayer::kAllIn);
    // With no round decided yet, the seat first draws its outlook: 28 draws, the first over 21 and
    // the last over 51. With every answer 0 the estimate scale comes to 0.6.
    drawMemory.drawDecidedRound[0] = 0;
    drawMemory.drawPatBluff[0] = 1;
    RecordedDraws::answers = std::deque<uint32_t>(28, 0);
    CardSet::DiscardFlags flags{};
    DecideDrawDiscards(*decisions, flags, 2);
    // The four of a kind throws its fifth card, with no roll for a pat.
    EXPECT_EQ(std::accumulate(flags.begin(), flags.end(), 0), 1);
    EXPECT_EQ(drawMemory.drawPatBluff[0], 0);
    ASSERT_EQ(RecordedDraws::asked.size(), 28u);
    EXPECT_EQ(RecordedDraws::asked.front(), 21u);
    EXPECT_EQ(RecordedDraws::asked.back(), 51u);
    EXPECT_DOUBLE_EQ(drawMemory.drawEstimateScale[0], 0.6);
}
} // namespace
} // namespace poker_table
