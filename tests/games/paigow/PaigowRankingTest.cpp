/*
 * Feeds hand-written cards to PaigowAI and checks how it ranks, compares and judges them. Card
 * strings become codes, Five and Two turn those into PaigowHandRank records, and the comparisons
 * take two records; the split tests hand over the codes directly. A comparison answers 1 when its
 * first record wins or ties and 0 when it loses, so the order of the arguments matters, and a true
 * tie shows up as 1 in both directions.
 */
#include "games/paigow/PaigowAI.h"
#include "tests/games/paigow/PaigowTestCards.h"

#include <gtest/gtest.h>

namespace
{
// Ranks the five cards that remain once the two in `out` are taken from `seven`. Both cards of
// `out` must therefore also appear in `seven`, as they do in each row here.
PaigowHandRank Five(const PaigowAI& expert, const std::string& seven, const std::string& out)
{
    const auto cards = PaigowSeven(seven);
    const auto two = PaigowCards(out);
    PaigowHandRank rank;
    expert.RankFiveCardHand(cards.data(), two[0], two[1], rank);
    return rank;
}

PaigowHandRank Two(const PaigowAI& expert, const std::string& cards)
{
    const auto two = PaigowCards(cards);
    PaigowHandRank rank;
    expert.RankTwoCardHand(two[0], two[1], rank);
    return rank;
}

// The joker keeps the value 14 in `values` even where it stands for another rank in a straight, so
// `lead` and `values[0]` have to be checked separately. With 2-3-4-5 it extends the straight to 6,
// giving lead 6 but first value 14.
TEST(PaigowRankingTest, TheJokerIsAnAceUnlessItMakesAStraightOrFlush)
{
    PaigowAI expert;
    const PaigowHandRank aces = Two(expert, "Jk As");
    EXPECT_EQ(aces.handClass, PaigowHandRank::kPair);
    EXPECT_EQ(aces.values[0], 14);
    const PaigowHandRank aceKing = Two(expert, "Kd Jk");
    EXPECT_EQ(aceKing.handClass, PaigowHandRank::kHighCard);
    EXPECT_EQ(aceKing.values[0], 14);
    EXPECT_EQ(aceKing.values[1], 13);

    struct Row
    {
        const char* seven;
        const char* out;
        int8_t handClass;
        int8_t lead;
        int8_t firstValue;
    };
    // A lead of -1 goes with the classes that are compared without one, such as high card and
    // flush. Kings with the joker stay a pair of kings with an ace beside them, not three kings.
    // `values` runs by card rank and not by group: nines and fives with a king give lead 9 but
    // first value 13.
    constexpr Row kRows[] = {
        {"Kc Kd Jk 5h 3s 9d 8c", "9d 8c", PaigowHandRank::kPair, 13, 14},
        {"As 2c 3d 4h 5s Kd Qc", "Kd Qc", PaigowHandRank::kStraight, 5, 14},
        {"Jk 2c 3d 4h 5s Kd Qc", "Kd Qc", PaigowHandRank::kStraight, 6, 14},
        {"Jk 9c 8d 6h 4s Kd 7c", "Kd 7c", PaigowHandRank::kHighCard, -1, 14},
        {"Jk Ac Kc Qc Jd 2h 3s", "2h 3s", PaigowHandRank::kStraight, 14, 14},
        {"Jk Jc Tc 9c 8c 2h 3s", "2h 3s", PaigowHandRank::kStraightFlush, 12, 14},
        {"Jk Kh 9h 6h 2h 2c 3s", "2c 3s", PaigowHandRank::kFlush, -1, 14},
        {"Jk Ac Ad Ah As Kd 2c", "Kd 2c", PaigowHandRank::kFiveAces, -1, 14},
        {"Jk Ac Ad 9h 9s Kd 2c", "Kd 2c", PaigowHandRank::kFullHouse, 14, 14},
        {"9c 9d 5h 5s Kd 2c 3h", "2c 3h", PaigowHandRank::kTwoPair, 9, 13},
    };
    for (const Row& row : kRows)
    {
        SCOPED_TRACE(row.seven);
        const PaigowHandRank rank = Five(expert, row.seven, row.out);
        EXPECT_EQ(rank.handClass, row.handClass);
        EXPECT_EQ(rank.lead, row.lead);
        EXPECT_EQ(rank.values[0], row.firstValue);
    }
    // The lower pair of a two pair is kept in `second`, apart from the lead.
    EXPECT_EQ(Five(expert, "9c 9d 5h 5s Kd 2c 3h", "2c 3h").second, 5);
}

// The five records are ranked once and then compared under both settings, which shows that the A-5
// option acts in the comparison and not in the ranking.
TEST(PaigowRankingTest, StraightsOrderWithAndWithoutTheAceFiveOption)
{
    PaigowAI expert;
    const PaigowHandRank wheel = Five(expert, "As 2c 3d 4h 5s Kd Qc", "Kd Qc");
    const PaigowHandRank kingHigh = Five(expert, "Kc Qd Jh Ts 9c 2d 3h", "2d 3h");
    const PaigowHandRank aceHigh = Five(expert, "Ac Kd Qh Js Tc 2d 3h", "2d 3h");
    for (int32_t option : {0, 1})
    {
        SCOPED_TRACE(option);
        expert.SetAceFiveOption(option);
        // The expected result equals the option itself: with 0 the wheel loses to a king-high
        // straight, with 1 it beats it. Ace-high stays above the wheel either way.
        EXPECT_EQ(expert.CompareFiveCardHands(wheel, kingHigh), option);
        EXPECT_EQ(expert.CompareFiveCardHands(kingHigh, wheel), 1 - option);
        EXPECT_EQ(expert.CompareFiveCardHands(wheel, aceHigh), 0);
        EXPECT_EQ(expert.CompareFiveCardHands(aceHigh, wheel), 1);
    }
    const PaigowHandRank nineHigh = Five(expert, "9h 8h 7h 6h 5h 2d 3c", "2d 3c");
    // Here the joker fills the gap at 6. Straights tie on their top rank alone, so this hand and
    // the natural nine-high straight flush each win when named first.
    const PaigowHandRank jokerNineHigh = Five(expert, "9c 8c 7c Jk 5c 2d 3h", "2d 3h");
    const PaigowHandRank tenHigh = Five(expert, "Ts 9s 8s 7s 6s 2d 3c", "2d 3c");
    EXPECT_EQ(nineHigh.handClass, PaigowHandRank::kStraightFlush);
    EXPECT_EQ(expert.CompareFiveCardHands(nineHigh, tenHigh), 0);
    EXPECT_EQ(expert.CompareFiveCardHands(tenHigh, nineHigh), 1);
    EXPECT_EQ(expert.CompareFiveCardHands(nineHigh, jokerNineHigh), 1);
    EXPECT_EQ(expert.CompareFiveCardHands(jokerNineHigh, nineHigh), 1);
    // Flushes go by their cards from the top; the joker stands as the flush's ace.
    const PaigowHandRank nineFlush = Five(expert, "9h 8h 6h 4h 2h Kd 3c", "Kd 3c");
    const PaigowHandRank tenFlush = Five(expert, "Ts 9s 8s 6s 4s 2d 3c", "2d 3c");
    const PaigowHandRank jokerFlush = Five(expert, "Jk 9d 8d 6d 4d 2h 3c", "2h 3c");
    EXPECT_EQ(jokerFlush.handClass, PaigowHandRank::kFlush);
    EXPECT_EQ(expert.CompareFiveCardHands(nineFlush, tenFlush), 0);
    EXPECT_EQ(expert.CompareFiveCardHands(tenFlush, jokerFlush), 0);
    EXPECT_EQ(expert.CompareFiveCardHands(jokerFlush, tenFlush), 1);
    EXPECT_EQ(expert.CompareFiveCardHands(tenFlush, tenFlush), 1);
}

// Each tie is given different suits, so a comparison that looked at suits would fail here. The
// joker with an ace counts as a pair of aces and beats the fives.
TEST(PaigowRankingTest, TwoCardHandsTieToTheFirstRecord)
{
    PaigowAI expert;
    EXPECT_EQ(expert.CompareTwoCardHands(Two(expert, "Ks 9d"), Two(expert, "Kd 9h")), 1);
    EXPECT_EQ(expert.CompareTwoCardHands(Two(expert, "Ks 8d"), Two(expert, "Kd 9h")), 0);
    EXPECT_EQ(expert.CompareTwoCardHands(Two(expert, "2s 2d"), Two(expert, "Ad Kh")), 1);
    EXPECT_EQ(expert.CompareTwoCardHands(Two(expert, "5s 5d"), Two(expert, "5c 5h")), 1);
    EXPECT_EQ(expert.CompareTwoCardHands(Two(expert, "5s 5d"), Two(expert, "Jk As")), 0);
}

// A split is legal when the five cards left over rank no lower than the two set aside; equality is
// enough. With four nines, 9-9 in front leaves 9-9-8-5-2, and the equal pairs make it legal, while
// sevens behind nines do not.
TEST(PaigowRankingTest, FiveCardHandMustRankAtLeastAsHighAsTwoCardHand)
{
    struct Row
    {
        const char* seven;
        const char* twoCard;
        int32_t legal;
    };
    constexpr Row kRows[] = {
        {"Ah Kd Ac Qs 7h 5d 3c", "Ah Kd", 0}, // A-Q below A-K
        {"Ah Kd As Ks 7h 5d 3c", "Ah Kd", 1}, // A-K over A-K: the tie is legal
        {"9c 9d 9h 9s 8c 5d 2h", "9c 9d", 1}, {"9c 9d 7h 7s Kc 5d 2h", "9c 9d", 0},
        {"Qc 9d 7h 6s 4c 3d 2h", "Qc 9d", 0}, // a high card below its own two-card hand
        {"Qc 9d 7h 7s 4c 3d 2h", "Qc 9d", 1}, // a pair beats any high card
        {"Jk Ac Kh 7s 5c 3d 2h", "Jk Ac", 0}, // the joker and the ace pair
    };
    PaigowAI expert;
    for (const Row& row : kRows)
    {
        SCOPED_TRACE(row.seven);
        const auto seven = PaigowSeven(row.seven);
        const auto two = PaigowCards(row.twoCard);
        EXPECT_EQ(expert.IsLegalSplit(seven.data(), two[0], two[1]), row.legal);
    }
}

// keepX is 1 when the first split is at least as good as the second. The same pair of splits is
// given in both orders, so an answer that merely favoured x would be caught.
TEST(PaigowRankingTest, BetterSplitPrefersTheStrongerTwoCardHand)
{
    struct Row
    {
        const char* seven;
        const char* x;
        const char* y;
        int32_t keepX;
    };
    // In the last two rows 5-2 leaves Jk-8-7-6-5, a straight, while 8-2 leaves Jk-7-6-5-5, a pair.
    // The split with the weaker two cards wins because neither front hand reaches a jack.
    constexpr Row kRows[] = {
        {"Jk 8c 7d 6h 5s Kd 2c", "Kd 2c", "8c 2c", 1}, // K-2 over 8-2
        {"Jk 8c 7d 6h 5s Kd 2c", "8c 2c", "Kd 2c", 0},
        {"Jk 8c 7d 6h 5s Kd 2c", "Kd 2c", "Kd 2c", 1}, // equal: x
        {"9c 9d 5h 5s Kd 2c 3h", "5h 5s", "9c 9d", 0}, // the higher pair
        {"9c 9d 5h 5s Kd 2c 3h", "5h 5s", "Kd 3h", 1}, // a pair over a high card
        // Both below a jack: the five-card hand decides, a straight over a pair.
        {"Jk 8c 7d 6h 5s 5d 2c", "5d 2c", "8c 2c", 1},
        {"Jk 8c 7d 6h 5s 5d 2c", "8c 2c", "5d 2c", 0},
    };
    PaigowAI expert;
    for (const Row& row : kRows)
    {
        SCOPED_TRACE(std::string(row.x) + " / " + row.y);
        const auto seven = PaigowSeven(row.seven);
        // ChooseBetterSplit receives four codes and no hand, so the expert must already hold the
        // seven. Classify supplies them and has to run again for each row, or the five-card hands
        // would be judged from the previous row's cards.
        expert.Classify(seven.data());
        const auto x = PaigowCards(row.x);
        const auto y = PaigowCards(row.y);
        EXPECT_EQ(expert.ChooseBetterSplit(x[0], x[1], y[0], y[1]), row.keepX);
    }
}
} // namespace
