#include "games/paigow/PaigowAI.h"
#include "games/paigow/PaigowHouseWay.h"
#include "tests/games/paigow/PaigowTestCards.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace
{
constexpr uint32_t kSeed = 20261219;
constexpr int kHands = 200000;

// The first hand type of each group, and one past the last group's.
constexpr PaigowHandType kGroupFirstType[] = {0,  1,  2,  4,  5,  9,  10, 11, 14, 17,
                                              22, 27, 32, 34, 38, 42, 46, 50, 51, 53,
                                              60, 62, 64, 65, 67, 69, 71, 72, 73};

std::vector<PaigowCode> Deck()
{
    std::vector<PaigowCode> deck;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank)
            deck.push_back(PaigowMakeCode(rank, suit));
    deck.push_back(kPaigowJoker);
    return deck;
}

struct SetHand
{
    PaigowHandRank two;
    PaigowHandRank five;
};

// A tie is the same record, or two straights with the same top rank.
bool IsTie(const PaigowHandRank& a, const PaigowHandRank& b)
{
    const bool straight =
        a.handClass == PaigowHandRank::kStraight || a.handClass == PaigowHandRank::kStraightFlush;
    return a == b || (straight && a.handClass == b.handClass && a.lead == b.lead);
}

class PaigowPropertyTest : public ::testing::Test
{
protected:
    // Sets the seven the house way and checks what the table relies on: two distinct cards
    // of the hand, a legal split, and a type of the hand's group.
    SetHand SetTheHouseWay(const PaigowCode* seven)
    {
        PaigowCode high = kPaigowNoCode;
        PaigowCode low = kPaigowNoCode;
        expert.SetHouseWay(seven, high, low);
        const PaigowHandType type = expert.Classify(seven);
        const std::vector<PaigowCode> hand(seven, seven + 7);
        EXPECT_NE(high, low);
        EXPECT_NE(std::find(hand.begin(), hand.end(), high), hand.end());
        EXPECT_NE(std::find(hand.begin(), hand.end(), low), hand.end());
        EXPECT_GE(PaigowCodeValue(high), PaigowCodeValue(low));
        EXPECT_EQ(expert.IsLegalSplit(seven, high, low), 1);
        PaigowHandAnalysis analysis;
        analysis.Analyse(seven);
        const int32_t group = PaigowHouseWay::ChooseGroup(analysis);
        EXPECT_GE(type, kGroupFirstType[group]);
        EXPECT_LT(type, kGroupFirstType[group + 1]);
        SetHand set;
        expert.RankTwoCardHand(high, low, set.two);
        expert.RankFiveCardHand(seven, high, low, set.five);
        return set;
    }

    PaigowAI expert;
};

// The banker and a seat dealt from one deck, both set the house way, and compared both ways:
// every copy goes to the record given first, with and without the A-5 option.
TEST_F(PaigowPropertyTest, HouseWayIsLegalAndComparisonsTieToTheFirstRecord)
{
    std::mt19937 random(kSeed);
    std::vector<PaigowCode> deck = Deck();
    for (int n = 0; n < kHands && !HasFailure(); ++n)
    {
        std::shuffle(deck.begin(), deck.end(), random);
        expert.SetAceFiveOption(n % 2);
        const SetHand banker = SetTheHouseWay(deck.data());
        const SetHand seat = SetTheHouseWay(deck.data() + 7);
        EXPECT_EQ(expert.CompareTwoCardHands(banker.two, banker.two), 1);
        EXPECT_EQ(expert.CompareFiveCardHands(banker.five, banker.five), 1);
        const int32_t twoAB = expert.CompareTwoCardHands(banker.two, seat.two);
        const int32_t twoBA = expert.CompareTwoCardHands(seat.two, banker.two);
        EXPECT_EQ(twoAB && twoBA, banker.two == seat.two);
        EXPECT_TRUE(twoAB || twoBA);
        const int32_t fiveAB = expert.CompareFiveCardHands(banker.five, seat.five);
        const int32_t fiveBA = expert.CompareFiveCardHands(seat.five, banker.five);
        EXPECT_EQ(fiveAB && fiveBA, IsTie(banker.five, seat.five));
        EXPECT_TRUE(fiveAB || fiveBA);
        if (HasFailure())
            ADD_FAILURE() << "deal " << n;
    }
}
} // namespace
