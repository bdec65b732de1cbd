#include "games/paigow/PaigowAI.h"
#include "games/paigow/PaigowHandAnalysis.h"
#include "tests/games/paigow/PaigowTestCards.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace
{
struct HouseWayCase
{
    const char* seven;
    PaigowHandType type;
    // The two-card hand, in either order.
    const char* twoCard;
};

std::set<PaigowCode> TwoCard(const std::string& names)
{
    const std::vector<PaigowCode> cards = PaigowCards(names);
    return {cards.begin(), cards.end()};
}

// One hand for every type, then the hands that pin the thresholds and the positions the
// routines rely on.
constexpr HouseWayCase kCases[] = {
    {"Kd Qh Jd Td 6c 5d 4s", 0, "Qh Jd"},
    {"Ah Kh Qh Jh 9c 4d 2s", 0, "Kh Qh"}, // no 10: no straight
    {"As Js 8c 6h 5s 5c 3c", 1, "As Js"},
    {"Ah Kh Kd Jd 7c 7h 4h", 2, "7c 7h"},
    {"Ah Ac 7d 7s 9h 4c 2d", 2, "7d 7s"},
    {"Ah Jk 7d 7s 9h 4c 2d", 2, "7d 7s"}, // the joker pairs the ace
    {"3c 3d 2h 2s Qd 5c 4h", 3, "Qd 5c"},
    {"3c 3d 2h 2s Jd 9c 5h", 2, "2h 2s"},
    {"3c 3d 2h 2s Jd Tc 5h", 3, "Jd Tc"}, // S1 = T1, S2 = T2
    {"Kc Kd 2h 2s Ad Qc 5h", 3, "Ad Qc"},
    {"Kc Kd 2h 2s Ad Jc 5h", 2, "2h 2s"},
    {"Kc Kd 3h 3s Ad Qc 5h", 2, "3h 3s"},
    {"Ac Ad 3h 3s Kd Qc 5h", 2, "3h 3s"},
    {"Ah Ad 9c 9h 8s 7d 7s", 4, "Ah Ad"},
    {"Ah Ad Ac 9h 7s 3d 2c", 5, "Ac 9h"},
    {"Ah Ad Jk 9h 7s 3d 2c", 5, "Jk 9h"},
    {"Kd Ks Kh 9h 8d 6c 5s", 6, "Kh 9h"},
    {"Kd Kh Kc Td 9d 7c 3s", 6, "Kc Td"},
    {"Kd Kh Kc Jc 9d 4c 2d", 7, "Jc 9d"},
    {"Kd Qc 9s 4c 4d 4s 2c", 8, "Kd Qc"},
    {"Kc Qh Jd Td 9h 7s 3h", 9, "7s 3h"},
    {"9c 8d 7h 6s 5c Kd 2h", 9, "Kd 2h"},
    {"9c 8d 7h 6s 5c 4d 2h", 9, "9c 2h"},
    {"Ac 2d 3h 4s 5c 6d 9h", 9, "Ac 9h"},
    {"9c 8d 7h 6s 5c 4d 3h", 9, "9c 8d"},
    {"Ac 2d 3h 4s 5c 6d 7h", 9, "Ac 7h"},
    {"Ad Kh Qs Ts 8s 4s 3s", 10, "Ad Kh"},
    {"Ac 6c 6s 5s 4h 3h 2h", 11, "6c 6s"},
    {"Qd Jc Td Th 9c 8h 2c", 12, "Td 2c"},
    {"Ah Kc Qd Js Jc Td 4c", 13, "Ah Kc"},
    {"Ah Jh 9h 5h 3h 7c 7d", 14, "7c 7d"},
    {"Ah Kh 9h 7h 3h 7c 2d", 16, "Ah Kh"},
    {"Ah Kh 9h 7h 3h 7c Jd", 15, "Jd 7c"},
    {"Jk Kh Qs Jc Ts 9h 9d", 17, "9h 9d"},
    {"Jk Jd 8d 7h 5c 5d 4c", 18, "Jd 5c"},
    // The straight 9 to K splits J-7; the alternative 7 to Q meets the exception, and its
    // ace-queen two-card hand is the better split.
    {"Jk Qc Js Jc Td 9s 7s", 19, "Jk Qc"},
    {"Jk Ac Th 9d 8s 6c 3c", 20, "Ac 3c"},
    {"Ah Jk Kd Qc Jc 7h 4c", 21, "Kd Qc"},
    {"Jk Qs Ts 9s 6d 6s 2s", 22, "6d 6s"},
    {"Jk Ks Kh Qh 9h 7d 6h", 23, "Ks 7d"},
    {"Jk Kd Qd Jd Js 6d 5s", 24, "Jk Kd"},
    {"Ah Jk Kd Th 8s 6h 4h", 25, "Kd 8s"},
    {"Ad Jk Kd Jd 9d 7s 3c", 26, "Kd Jd"},
    {"Jk Ac Th 7h 5h 4h 3h", 27, "Ac Jk"},
    {"Jk Ad Kd Qd Js Td 8h", 28, "Ad Kd"},
    {"Ac Jk Qc Jc Tc 7d 3h", 29, "Qc Jc"},
    {"Jk Qc 8s 7s 6s 6c 5s", 30, "Qc 6c"},
    {"Jk Js Jd Ts 8s 7s 4c", 31, "Jk Ts"},
    {"2h 3h 4h 5h 6h 7h 8h", 32, "8h 7h"},
    {"Jk 9h 8s 7h 5d 3h 2h", 32, "8s 5d"},
    {"Ah Kh Qh Th 9h Jd 3d", 32, "Jd 3d"},
    {"Jk Kh Tc 7h 6h 5h 4c", 33, "Kh Tc"},
    {"7c 6c 6s 5c 4c 3c 2c", 34, "6c 6s"},
    {"Ts 9s 8s 7h 6s 5h 5s", 35, "5h 5s"},
    {"Ad Jk Kc Qd Jc 7c 2c", 36, "Ad Qd"},
    {"Jc Tc 9c 8c 7c Qh 9d", 36, "Qh 9d"},
    {"As Jk Js 9s 8h 7d 6s", 37, "As Js"},
    {"As Jk Qh Jc Th 2d 2s", 38, "2d 2s"},
    {"8d 7d 7s 6h 5c 4d 4h", 39, "4d 4h"},
    {"Jk 9s 9c 8s 7c 7s 6h", 40, "Jk 8s"},
    {"6c 5s 4h 3c 3s 2c 2d", 41, "3c 2c"},
    {"Ac Jk Kc 7c 6c 5d 5c", 42, "5d 5c"},
    {"Kd Kh Qh Th Td 4h 3h", 43, "Th Td"},
    {"Ad Jd 6h 6d 4c 4d 3d", 44, "Ad Jd"},
    {"9s 7s 6s 3h 3s 2h 2s", 45, "3h 2h"},
    {"Ah Jk 6h 6s 5h 3h 2h", 46, "6h 6s"},
    {"9h 8h 7h 6h 5h 9c 5d", 47, "5h 5d"},
    {"Jk 7c 7s 6c 4d 4c 3c", 48, "Jk 6c"},
    {"Jk 6d 5d 3d 3c 2d 2c", 49, "3c 2c"},
    {"Ac Jk 5s 5c 4s 4c 2c", 50, "Ac Jk"},
    {"As Qd Qh Qs 7s 6s 4s", 51, "Qd Qh"},
    {"Ac Jk Ah 9d 5h 4d 3c", 52, "Ah 9d"},
    {"Ad Jk Ah 5c 4s 3d 3c", 53, "3d 3c"},
    {"Ac Jk 4d 4c 4h 3c 2c", 54, "Jk Ac"},
    {"Jk Ad Kh Kd Kc Jd Td", 55, "Kh Kc"},
    {"Jk Ac 5s 4c 3d 3s 3c", 56, "Ac Jk"},
    {"Ah Jk Kh Qd Jh Jc Jd", 57, "Jh Jc"},
    {"Ah Jk Kh 9h 9s 9c 6h", 58, "Jk Ah"},
    {"Ac Jk Qs Qh Qc 6c 2c", 59, "Qs Qh"},
    {"9c 7s 7d 7c 3c 3h 2h", 60, "3c 3h"},
    {"Kc Kd Kh Tc Td Ah Jd", 60, "Tc Td"}, // the pair above 8 always splits
    {"Ac Js 3s 3d 2d 2h 2s", 61, "Ac Js"},
    {"8s 8d 6s 6c 5s 5h 5c", 62, "8d 8s"},
    {"Ah Ac As 3c 3s 2h 2c", 63, "As Ac"},
    {"8s 6d 6s 6h 3d 3s 3h", 64, "6d 6s"},
    {"5c 5d 5h 5s Ad Kc 2h", 65, "Ad Kc"},
    {"Tc Td Th Ts Kd Qc 2h", 65, "Kd Qc"},
    {"Kh 9s 9h 9d 9c 8c 3s", 65, "Kh 8c"},
    {"Tc Td Th Ts Kd Jc 2h", 66, "Ts Th"},
    {"Ah Ad Ac As Ks Td 9d", 66, "As Ac"},
    {"Jd 6s 6c 6h 6d 3d 3c", 67, "3d 3c"},
    {"Ac Ad Jk Ah 7h 2c 2d", 68, "Ah Jk"},
    {"9c 9h 9s 9d 8d 8c 8h", 69, "8d 8c"},
    {"Jc Jd Jh 2d 2s 2h 2c", 70, "Jh Jd"},
    {"Ah Ad Ac Jk As 5s 3d", 71, "As Jk"},
    {"Ad As Ac Jk Kc 9c 4c", 72, "As Ad"},
    // Where the rules read literally would two-card the joker out of the straight: the
    // six-rank straight from the ace gives up its real ace, and from the ace to the seven
    // with the joker as the six the seven goes with an ace.
    {"Ac Jk Kd 6c 5c 3c 2d", 37, "Kd Ac"},
    {"Ah Ad Jk 6c 5d 3h 2s", 51, "Ad Ah"},
    {"2c 3c 4c 5c Ac 7d Jk", 28, "Jk 7d"},
    // The house way for the straight 3 to 8 finds no card outside it to two-card with the ace;
    // the alternative straight from the ace to the six stands.
    {"3c 4c 5c Ac 6d 8d Jk", 28, "Ac 8d"},
};

TEST(PaigowHouseWayTest, EachHandGetsItsTypeAndTwoCardHand)
{
    PaigowAI expert;
    std::set<PaigowHandType> seen;
    for (const HouseWayCase& row : kCases)
    {
        SCOPED_TRACE(row.seven);
        const auto seven = PaigowSeven(row.seven);
        PaigowCode high = kPaigowNoCode;
        PaigowCode low = kPaigowNoCode;
        expert.SetHouseWay(seven.data(), high, low);
        EXPECT_EQ(expert.Classify(seven.data()), row.type);
        EXPECT_EQ((std::set<PaigowCode>{high, low}), TwoCard(row.twoCard))
            << PaigowCardName(high) << " " << PaigowCardName(low);
        EXPECT_GE(PaigowCodeValue(high), PaigowCodeValue(low));
        EXPECT_EQ(expert.IsLegalSplit(seven.data(), high, low), 1);
        seen.insert(row.type);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(PaigowAI::kHandTypes));
}

TEST(PaigowHouseWayTest, EqualCardsComeOutInTheRulesOrder)
{
    // Three aces with the joker given last: the sort puts the joker first, and the rule's
    // first card of the three goes to the higher place.
    PaigowAI expert;
    const auto seven = PaigowSeven("Ah Ad Jk 9h 7s 3d 2c");
    PaigowCode high = 0;
    PaigowCode low = 0;
    expert.SetHouseWay(seven.data(), high, low);
    EXPECT_EQ(high, kPaigowJoker);
    EXPECT_EQ(low, PaigowCodeOf("9h"));
}

TEST(PaigowHouseWayTest, SevenThatAreNotSevenCardsGetNoSplit)
{
    PaigowAI expert;
    const std::array<PaigowCode, 7> kBad[] = {
        {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x0F}, // rank index 15
        {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x61}, // suit 6
        {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x01}, // a card twice
    };
    for (const auto& seven : kBad)
    {
        PaigowCode high = 0;
        PaigowCode low = 0;
        expert.SetHouseWay(seven.data(), high, low);
        EXPECT_EQ(high, kPaigowNoCode);
        EXPECT_EQ(low, kPaigowNoCode);
        EXPECT_EQ(expert.Classify(seven.data()), 0);
        EXPECT_EQ(expert.IsLegalSplit(seven.data(), seven[0], seven[1]), 0);
    }
}

TEST(PaigowHandAnalysisTest, SortPutsCardsEqualToTheFirstInFront)
{
    PaigowHandAnalysis hand;
    const auto seven = PaigowSeven("Ah 7c Jk 7d As 2c 7h");
    hand.Analyse(seven.data());
    // The joker and the ace of spades each matched the first card; the later sevens go behind
    // the earlier ones.
    EXPECT_EQ(PaigowCards("As Jk Ah 7c 7d 7h 2c"),
              std::vector<PaigowCode>(hand.cards.begin(), hand.cards.end()));
    EXPECT_EQ(hand.CountOf(14), 3);
    EXPECT_EQ(hand.rows[1].count, 3);
    EXPECT_TRUE(hand.rows[1].joker);
    EXPECT_EQ(hand.rows[14].positions[2], 2);
    EXPECT_TRUE(hand.realAce);
    EXPECT_EQ(hand.threeOfAKind, 7);
    EXPECT_EQ(hand.secondThreeOfAKind, 14);
}

TEST(PaigowHandAnalysisTest, FourRanksAndTheJokerGiveTwoStraights)
{
    PaigowHandAnalysis hand;
    const auto seven = PaigowSeven("Jk 8c 7d 6h 5s Kd 2c");
    hand.Analyse(seven.data());
    EXPECT_TRUE(hand.jokerStraight);
    EXPECT_EQ(hand.straight.low, 5);
    EXPECT_EQ(hand.straight.jokerRank, 9);
    ASSERT_TRUE(hand.HasAlternative());
    EXPECT_EQ(hand.alternative.low, 4);
    EXPECT_EQ(hand.alternative.jokerRank, 4);
}

TEST(PaigowHandAnalysisTest, NaturalStraightTakesTheJokerAndTheCardBeyond)
{
    struct Row
    {
        const char* seven;
        int32_t low;
        int32_t length;
        int32_t jokerRank;
    };
    constexpr Row kRows[] = {
        {"Jk 8c Qd Jh Ts 9d 3c", 8, 6, 13}, // the joker above the top
        {"Jk Ac 8c Qd Jh Ts 9d", 8, 7, 13}, // ... and the ace beyond it joins
        {"Jk Ac Kd Qh Js Tc 2d", 9, 6, 9},  // ends at the ace: the joker below
        {"Jk Tc 9d 8h 7s 6c 4d", 4, 7, 5},  // two below present: the joker fills the gap
        {"Jk Ac 2d 3h 4s 5c Kd", 1, 6, 6},  // from the ace: the joker above
    };
    for (const Row& row : kRows)
    {
        SCOPED_TRACE(row.seven);
        PaigowHandAnalysis hand;
        const auto seven = PaigowSeven(row.seven);
        hand.Analyse(seven.data());
        EXPECT_TRUE(hand.naturalStraight);
        EXPECT_EQ(hand.straight.low, row.low);
        EXPECT_EQ(hand.straight.length, row.length);
        EXPECT_EQ(hand.straight.jokerRank, row.jokerRank);
    }
}

TEST(PaigowHandAnalysisTest, JokerStraightFlushTakesTheLongestWindowFirst)
{
    PaigowHandAnalysis hand;
    const auto seven = PaigowSeven("Jk 9h 8h 6h 5h 4h Kc");
    hand.Analyse(seven.data());
    EXPECT_FALSE(hand.naturalStraightFlush);
    ASSERT_TRUE(hand.jokerStraightFlush);
    EXPECT_EQ(hand.straightFlush.low, 4);
    EXPECT_EQ(hand.straightFlush.length, 6);
    EXPECT_EQ(hand.straightFlush.jokerRank, 7);
}
} // namespace
