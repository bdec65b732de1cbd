/*
 * Pins the class numbers given to five-card hands, for high draw and for lowball, and the discards
 * chosen from them. A class is worked out first and then passed to the discard chooser, which
 * marks the cards to throw by their position in the hand. The numbers are shared between the two
 * steps, so changing one in a classifier also changes what the chooser does with it. The last test
 * covers the seven-card hand that passes three cards.
 */
#include "games/poker/table/CardSet.h"
#include "tests/games/poker/PokerTestCards.h"

#include <gtest/gtest.h>

namespace
{
using Flags = CardSet::DiscardFlags;

struct ClassCase
{
    const char* cards;
    int16_t expected;
};
} // namespace

TEST(DrawAnalysis, DrawHandClasses)
{
    // A higher class is a stronger hand. Pairs get their face plus three, deuces 5 and kings 16;
    // two pairs and three of a kind fall into bands by their top face, such as 18, 19 and 20. The
    // ace-to-five run counts as a straight, 24.
    constexpr ClassCase cases[] = {
        {"Kh Kd 7c 4s 2h", 16}, {"Ah Ad Ac 9s 2h", 23}, {"Qh Jd 8c 5s 3h", 2},
        {"As Ks Qs Js Ts", 28}, {"9h 9d 9c 9s 2h", 27}, {"9h 9d 9c 2s 2h", 26},
        {"Ah 9h 7h 4h 2h", 25}, {"5h 4d 3c 2s Ah", 24}, {"Jh Jd Jc 9s 2h", 22},
        {"5h 5d 5c 9s 2h", 21}, {"Ah Ad 5c 5s 2h", 20}, {"Qh Qd 5c 5s 2h", 19},
        {"9h 9d 5c 5s 2h", 18}, {"2h 2d 5c 7s 9h", 5},  {"Ah Kd 8c 5s 3h", 4},
        {"9h 7d 5c 4s 2h", 0},  {"Jh 7d 5c 4s 2h", 1},
    };
    for (const auto& [cards, expected] : cases)
        EXPECT_EQ(Cards(cards).DrawHandClass(), expected) << cards;
}

TEST(DrawAnalysis, DrawingHandClasses)
{
    // Four to a flush is 29, four in a row open at both ends 30, and a run with one missing face
    // or stopped by the ace 31. Made straights and flushes return -1, as there is nothing to draw
    // to.
    constexpr ClassCase cases[] = {
        {"5h 6d 7c 8s Kh", 30}, {"Ah 2d 3c 4s 9h", 31}, {"5h 6d 8c 9s Kh", 31},
        {"2h 5d 8c Js Kh", -1}, {"2h 5h 8h Jh Kd", 29}, {"2h 5h 8h Jh Kh", -1},
        {"Jh Qd Kc As 3h", 31}, {"5h 6d 7c 8s 9h", -1}, {"5h 5d 7c 8s Kh", -1},
    };
    for (const auto& [cards, expected] : cases)
        EXPECT_EQ(Cards(cards).DrawingHandClass(), expected) << cards;
}

TEST(DrawAnalysis, LowballClasses)
{
    // The ace is low and straights do not hurt, so 5-4-3-2-A is best at 41. Under the same top
    // card the second one decides: jack-six 20, jack-eight 19. A pair gets 12 minus its face, aces
    // 11 and threes 9, and two pairs get 0.
    constexpr ClassCase cases[] = {
        {"7h 5d 3c 2s Ah", 37}, {"8h 7d 6c 5s 3h", 32}, {"3h 3d 7c 8s Kh", 9},
        {"Kh Qd Jc Ts 9h", 12}, {"5h 4d 3c 2s Ah", 41}, {"6h 4d 3c 2s Ah", 40},
        {"Th 9d 3c 2s Ah", 21}, {"Jh 6d 3c 2s Ah", 20}, {"Jh 8d 3c 2s Ah", 19},
        {"Qh 9d 3c 2s Ah", 15}, {"Kh 9d 3c 2s Ah", 13}, {"Ah Ad 7c 8s Kh", 11},
        {"Jh Jd 7c 8s Kh", 1},  {"Jh Jd 7c 7s Kh", 0},
    };
    for (const auto& [cards, expected] : cases)
        EXPECT_EQ(Cards(cards).LowballHandClass(), expected) << cards;
}

TEST(DrawAnalysis, LowballKeepClasses)
{
    const CardSet hand = Cards("9h 9d 5c 3s Ah");
    EXPECT_EQ(hand.LowballSecondCardClass(), 47); // A-3-5-9: key nine
    EXPECT_EQ(hand.LowballThirdCardClass(), 52);  // A-3-5
    EXPECT_EQ(hand.LowballFourthCardClass(), 60);
    EXPECT_EQ(Cards("Kh Qd Jc Ts 9h").LowballSecondCardClass(), 49);
    // Keeping four cards takes four different faces, and K-J-9 are only three. The third-card
    // class needs three faces and the fourth-card class two, which is why K-K-K-J-J still gets 68
    // below.
    EXPECT_EQ(Cards("Kh Kd Jc Js 9h").LowballSecondCardClass(), -1);
    EXPECT_EQ(Cards("Kh Kd Kc Js Jh").LowballThirdCardClass(), -1);
    EXPECT_EQ(Cards("Kh Kd Kc Js Jh").LowballFourthCardClass(), 68);
}

TEST(DrawAnalysis, DrawDiscards)
{
    struct Case
    {
        const char* cards;
        int16_t handClass;
        uint16_t drawCount;
        Flags expected;
    };
    constexpr uint16_t most = CardSet::kLargestDraw;
    // The draw count caps the discards, and the lowest cards go first: 5-2-5-9-5 throws the deuce
    // and keeps the nine when one may be drawn. Class 30 breaks a pair of eights to draw to the
    // straight. In the last case three hearts are kept with the ace, so the five goes before the
    // four.
    const Case cases[] = {
        {"Jh Jd 7c 4s 2h", 14, most, {0, 0, 1, 1, 1}}, {"Jh Jd 7c 4s 2h", 14, 1, {0, 0, 0, 0, 1}},
        {"Jh Jd 7c 4s 2h", 14, 2, {0, 0, 0, 1, 1}},    {"Jh Jd 7c 4s 2h", 14, 0, {0, 0, 0, 0, 0}},
        {"2h 5h 8h Jh Kd", 29, 1, {0, 0, 0, 0, 1}},    {"5h 6d 7c 8s Kh", 30, 1, {0, 0, 0, 0, 1}},
        {"5h 6d 7c 8s 8h", 30, 1, {0, 0, 0, 1, 0}},    {"9h Ad 2c 3s 4h", 31, 1, {1, 0, 0, 0, 0}},
        {"5h 6d 8c 9s Kh", 31, 1, {0, 0, 0, 0, 1}},    {"Jh Qd Kc As 3h", 31, 1, {0, 0, 0, 0, 1}},
        {"9h 9d 9c 9s 2h", 27, 1, {0, 0, 0, 0, 1}},    {"9h 9d 9c 2s 2h", 26, 1, {0, 0, 0, 0, 0}},
        {"5h 2d 5c 9s 5s", 21, 1, {0, 1, 0, 0, 0}},    {"5h 2d 5c 9s 5s", 21, 2, {0, 1, 0, 1, 0}},
        {"9h 9d 5c 5s 2h", 18, 1, {0, 0, 0, 0, 1}},    {"Ah 9d 5c 4s 2h", 4, most, {0, 0, 1, 1, 1}},
        {"Ah 9d 5c 4s 2h", 4, 2, {0, 0, 0, 1, 1}},     {"Ah 9d 5c 4s 2h", 4, 1, {0, 0, 0, 0, 1}},
        {"Ah 9h 5c 4h 2s", 4, 2, {0, 0, 1, 0, 1}},
    };
    for (const Case& c : cases)
    {
        Flags flags{};
        Cards(c.cards).ChooseDrawDiscards(c.handClass, flags, c.drawCount);
        EXPECT_EQ(flags, c.expected) << c.cards << " " << c.handClass << " " << c.drawCount;
    }
    // Sevens are never a valid flag, so they show that class -1 writes nothing; the caller's flags
    // must already be set.
    Flags untouched = {7, 7, 7, 7, 7};
    Cards("Jh Jd 7c 4s 2h").ChooseDrawDiscards(-1, untouched, 1);
    EXPECT_EQ(untouched, (Flags{7, 7, 7, 7, 7}));
}

TEST(DrawAnalysis, LowballDiscards)
{
    Flags flags{};
    // Class 52 keeps three different low faces, so both nines go. The flags are not cleared
    // between these calls: each one has to write the zeros too.
    Cards("9h 9d 5c 3s Ah").ChooseLowballDiscards(52, flags);
    EXPECT_EQ(flags, (Flags{1, 1, 0, 0, 0}));
    Cards("3h 9d 3c 5s Ah").ChooseLowballDiscards(45, flags);
    EXPECT_EQ(flags, (Flags{1, 0, 0, 0, 0})); // the first three goes, the later one stays
    Cards("3h 9d 3c 5s Ah").ChooseLowballDiscards(60, flags);
    EXPECT_EQ(flags, (Flags{1, 1, 0, 1, 0}));
    // Class 41 stands pat, even though these cards hold a pair: the class passed in decides, not
    // the hand.
    Cards("3h 9d 3c 5s Ah").ChooseLowballDiscards(41, flags);
    EXPECT_EQ(flags, (Flags{0, 0, 0, 0, 0}));
}

TEST(DrawAnalysis, TrashPasses)
{
    std::array<int, 3> positions;
    CardSet passed;
    CardSet kept;
    Cards("As 2d 3c 4h Ks Qd Jc").AnalyzeTrashHand(positions, passed, kept);
    // Positions run from the highest down, and the passed cards follow the same order, jack first.
    EXPECT_EQ(positions, (std::array<int, 3>{6, 5, 4}));
    EXPECT_EQ(passed.Count(), 3);
    EXPECT_EQ(passed.At(0), Cards("Jc").At(0));
    EXPECT_EQ(passed.At(2), Cards("Ks").At(0));
    EXPECT_EQ(kept.Count(), 4);
    EXPECT_FALSE(kept.Contains(Cards("Qd").At(0)));

    // The same sets are used again, so their old cards must be replaced: kept has four cards, not
    // eight.
    Cards("As Ad 2c 2h 3s 3d 4c").AnalyzeTrashHand(positions, passed, kept);
    EXPECT_EQ(positions, (std::array<int, 3>{2, 1, 0}));
    EXPECT_EQ(kept.Count(), 4);
    EXPECT_TRUE(kept.Contains(Cards("4c").At(0)));
}
