#include "games/poker/table/CardSet.h"
#include "games/poker/table/HandEvaluator.h"
#include "tests/games/poker/PokerTestCards.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
// Switches written as seven digits: high, acesHigh, acesLow, straightsAndFlushes, fourCardHands,
// tigers, dogs.
HandSwitches Switches(const char* digits)
{
    auto on = [digits](int i) { return digits[i] == '1'; };
    return {on(0), on(1), on(2), on(3), on(4), on(5), on(6)};
}

struct HandCase
{
    const char* switches;
    const char* cards;
    uint8_t first;
    uint16_t word;
};

constexpr const char* kHigh = "1111000";
constexpr const char* kAceToFive = "0010000";

// clang-format off
constexpr HandCase kHands[] = {
    // Ordinary high hands.
    {kHigh, "As Ks Qs Js Ts", 0xCE, 0x0000},          // royal flush
    {kHigh, "5s 4s 3s 2s As", 0xC5, 0x0000},          // five-high straight flush
    {kHigh, "Kh Kd Ac 7s 3h", 0x2D, 0xE730},          // pair with three kickers
    {kHigh, "Qh Qd Qc 7s 7h 7d 2c", 0xAC, 0x7000},    // two threes make a full house
    {kHigh, "Qh Qd Qc 7s 7h 7d Kc Kd", 0xAC, 0xD000}, // ... whose pair is the highest pair
    {kHigh, "Kh Kd 5c 5s Ah", 0x4D, 0x5E00},          // two pair: the higher pair first
    {kHigh, "5h 5d 9c 9s 2h 2d Ac", 0x49, 0x5E00},    // three pairs: the best two and a kicker
    {kHigh, "As Ks 9s 5s 2s Qh Jd Td", 0x9E, 0xD952}, // a flush beats the straight
    {kHigh, "Ah 2d 3c 4s 5h", 0x65, 0x0000},          // five-high straight
    {kHigh, "Ah Kd Qc Js Th 9s", 0x6E, 0x0000},       // the highest straight counts
    {kHigh, "9h 9d 9c 9s Kh 2d", 0xB9, 0xD000},       // four of a kind and its kicker
    {kHigh, "Ah 9d 4c", 0x1E, 0x9400},                // short hands fill only their faces
    {kHigh, "Kh Kd", 0x2D, 0x0000},
    {kHigh, "Kh Kd 5c", 0x2D, 0x5000},
    {kHigh, "Kh Kd Kc Ks", 0xBD, 0x0000},
    {kHigh, "", 0x10, 0x0000},
    // Wild cards in a high hand.
    {kHigh, "Qh Qd Qc Qs W", 0xFC, 0x0000},
    {kHigh, "W W W W W", 0xFE, 0x0000},               // only wild cards: aces
    {kHigh, "Kh Kd W Qc Qs", 0xAD, 0xC000},
    {kHigh, "9h 8d W 6c 5s", 0x69, 0x0000},           // the wild card fills the gap
    {kHigh, "9h 8d 7c 6s W", 0x6A, 0x0000},           // ... or tops the straight
    {kHigh, "As Ks W 5s 3s", 0x9E, 0xDC53},           // the highest missing flush card
    {kHigh, "Kh W 9c 5s 3h", 0x2D, 0x9530},
    // The semi-wild card: an ace, which in a high hand completes straights and flushes too.
    {kHigh, "S Kh Kd", 0x2D, 0xE000},
    {kHigh, "Kh Qd Jc Ts S", 0x6E, 0x0000},
    {kHigh, "9s 7s 5s 3s S", 0x9E, 0x9753},
    {kHigh, "S As Ad Kc", 0x5E, 0xD000},
    // Low hands.
    {kAceToFive, "5s 4h 3s 2s As", 0x15, 0x4321},     // the best low
    {kAceToFive, "6s 4h 3s 2s As", 0x16, 0x4321},
    {kAceToFive, "Kh Kd 8c 5s 3h 2c Ad", 0x18, 0x5321}, // the best five of seven
    {kAceToFive, "Ah Ad 2c 2s 3h", 0x42, 0x1300},     // ties of count go to the higher face
    {kAceToFive, "8h 5d 3c 2s W", 0x18, 0x5321},      // the wild card takes the lowest free face
    {kAceToFive, "5h 5d 3c 2s W", 0x25, 0x3210},      // wild cards never pair in a low hand
    {kAceToFive, "5h 5d 5c 5s W", 0xB5, 0x1000},
    {kAceToFive, "W W 2h 3d 4c", 0x15, 0x4321},
    {kAceToFive, "S 2h 3d 4c W", 0x15, 0x4321},       // the semi-wild card is the ace
    {"0110000", "Ah 2d 3c 4s 5h Kc Kd", 0x15, 0x4321}, // the better of the two ace readings
    {"0111000", "Ah 2d 3c 4s 5h Kc Kd", 0x1D, 0x4321}, // ... where the wheel is a straight
    {"0100000", "Ah 2d 3c 4s 5h", 0x1E, 0x5432},      // the ace only high
    {"0101000", "7h 5d 4c 3s 2h", 0x17, 0x5432},      // no straight, no ace: the best low
    {"0101000", "3h 4d 5c 6s W", 0x18, 0x6543},       // the wild card moves above straights
    {"0101000", "4h 5d 6c W W", 0x17, 0x6542},
    {"0111000", "2h 3d 4c 5s W", 0x17, 0x5432},       // 6 and 7 would make straights
    {"0100001", "7h 5d 4c 3s W", 0x17, 0x6543},       // a wild deuce would make a Little Dog
    {"0100010", "8h 7d 5c 4s 3h", 0x88, 0x7543},      // home-game hands count in low hands
    // Home-game hands.
    {"1111010", "Kh Qd Jc 9s 8h", 0x8D, 0xCB98},      // Big Tiger
    {"1111010", "8h 7d 5c 4s 3h", 0x88, 0x7543},      // Little Tiger
    {"1111001", "7h 6d 5c 3s 2h", 0x77, 0x6532},      // Little Dog
    {"1111001", "Ah Kd Qc Ts 9h", 0x7E, 0xDCA9},      // Big Dog
    {"1111010", "Ks Qs Js Ts 8s", 0xED, 0xCBA8},      // Tiger Flush beats the flush
    {"1111001", "7s 6s 5s 4s 2s", 0xD7, 0x6542},      // Dog Flush
    {"1111100", "As Ks 9s 5s 7h", 0x3E, 0xD957},      // Four Flush and a card of another suit
    {"1111100", "As Ks 9s 5s 5h", 0x3E, 0xD955},      // ... beats a pair
    {"1111100", "As Ks 5s 5h 9h 9s", 0x49, 0x5E00},   // ... but not two pair
    {"1111100", "As Ks 9s 5s", 0x3E, 0xD950},         // four cards make a four flush
    {"0011100", "9s 7s 5s 3s W", 0x39, 0x7531},       // the wild card's lowest free face
    {"0011100", "5s 4s 3s 2s W", 0x35, 0x4327},       // ... that makes no straight
};
// clang-format on

TEST(HandValue, TableOfHands)
{
    for (const HandCase& hand : kHands)
    {
        const HandValue value = Cards(hand.cards).Evaluate(Switches(hand.switches));
        EXPECT_EQ(value.GetFirstByte().Value(), hand.first) << hand.switches << " " << hand.cards;
        EXPECT_EQ(value.GetRankWord(), hand.word) << hand.switches << " " << hand.cards;
    }
}

TEST(HandValue, OrdersByFirstByteThenWord)
{
    HandValue pairOfKings;
    pairOfKings.Set(HandValue::Pair, 13, 14, 7, 3, 0);
    EXPECT_EQ(pairOfKings, HandValue(0x2D, 0xE730));
    EXPECT_EQ(pairOfKings.GetCategory(), HandValue::Pair);
    EXPECT_EQ(pairOfKings.GetTopRank(), 13);
    EXPECT_EQ(pairOfKings.GetSecondRank(), 14);
    EXPECT_EQ(pairOfKings.GetFifthRank(), 0);
    EXPECT_TRUE(pairOfKings.Greater(HandValue(0x2D, 0xE720)));
    EXPECT_TRUE(pairOfKings.Less(HandValue(0x2E, 0x0000)));
    EXPECT_TRUE(HandValue().Less(HandValue::LowestHigh()));
    EXPECT_EQ(HandValue::WorstLow(), HandValue(0xFE, 0));
    EXPECT_STREQ(HandValue::CategoryName(HandValue::RoyalFlush), "Royal Flush");
    EXPECT_STREQ(HandValue::CategoryName(HandValue::ThreeOfAKind), "3 of a Kind");
    EXPECT_STREQ(HandValue::CategoryName(0x11), "");
}

TEST(HandValue, BestFiveCardsKeepsTheFirstOfEqualHands)
{
    const HandSwitches high = HandSwitches::HighHand;
    EXPECT_EQ(Cards("Ah Kd Qc Js").BestFiveCards(high).Count(), 4);
    const CardSet best = Cards("2c Ah Kh 3d Qh Jh Th").BestFiveCards(high);
    EXPECT_EQ(best.Evaluate(high), HandValue(0xCE, 0));
    EXPECT_FALSE(best.Contains(Cards("2c").At(0)));
    // Two equal straights: the first combination in index order is kept.
    const CardSet straight = Cards("9h 8d 7c 6s 5h 5c").BestFiveCards(high);
    EXPECT_TRUE(straight.Contains(Cards("5h").At(0)));
    EXPECT_FALSE(straight.Contains(Cards("5c").At(0)));
    const CardSet low = Cards("Kh 8c 5s 3h 2c Ad Kd").BestFiveCards(HandSwitches::AceToFiveLow);
    EXPECT_EQ(low.Evaluate(HandSwitches::AceToFiveLow), HandValue(0x18, 0x5321));
}

TEST(HandValue, OmahaUsesTwoHoleCardsAndThreeBoardCards)
{
    const HandSwitches high = HandSwitches::HighHand;
    // Four spades on the board and one in the hand make no flush.
    const CardSet hole = Cards("As Kd 7h 7c");
    const CardSet board = Cards("2s 5s 9s Js 7d");
    EXPECT_EQ(hole.EvaluateOmaha(board, high), HandValue(0x57, 0xB900));
    EXPECT_EQ(hole.BestOmahaCards(board, high).Count(), 5);
    // A board of three cards or fewer is used whole.
    EXPECT_EQ(hole.EvaluateOmaha(Cards("7s 2d"), high), HandValue(0x57, 0x2000));
    EXPECT_EQ(Cards("As Kd").EvaluateOmaha(CardSet(), high), HandValue(0x1E, 0xD000));
    // Fewer than two hole cards make no Omaha hand.
    EXPECT_EQ(Cards("As").BestOmahaCards(board, high).Count(), 0);
    const CardSet lowHole = Cards("Ah 2d Kc Kd");
    EXPECT_EQ(lowHole.EvaluateOmaha(Cards("3c 5h 8d Qs Js"), HandSwitches::AceToFiveLow),
              HandValue(0x18, 0x5321));
}

TEST(HandValue, SplitRuleValuesAreLowValues)
{
    EXPECT_EQ(Cards("Js 4s Ah").HighSpadeValue(), HandValue(0x14, 0));
    EXPECT_EQ(Cards("As Kh").HighSpadeValue(), HandValue(0x11, 0));
    EXPECT_EQ(Cards("2s").HighSpadeValue(), HandValue(0x1D, 0));
    EXPECT_EQ(Cards("Ah Kd W").HighSpadeValue(), HandValue::WorstLow());
    EXPECT_EQ(Cards("Qs 2h").QueenOfSpadesValue(), HandValue(0x11, 0));
    EXPECT_EQ(Cards("Qh 2s").QueenOfSpadesValue(), HandValue::WorstLow());
    EXPECT_EQ(Cards("Ah 9h 2d").SuitExtremeValue(CardByte::Hearts, false), HandValue(0x11, 0));
    EXPECT_EQ(Cards("Kh 2h").SuitExtremeValue(CardByte::Hearts, true), HandValue(0x12, 0));
    EXPECT_EQ(Cards("Kh 9h").SuitExtremeValue(CardByte::Hearts, false), HandValue(0x19, 0));
    EXPECT_EQ(Cards("Kh").SuitExtremeValue(CardByte::Clubs, true), HandValue::WorstLow());
}

// Bytes that are no card are passed over; no set size or byte reaches outside a table.
TEST(HandValue, BytesThatAreNoCardAreIgnored)
{
    CardSet set = Cards("Kh Kd");
    set.Add(CardByte::NoCard);
    set.Add(0x0F);
    EXPECT_EQ(set.Evaluate(HandSwitches::HighHand), HandValue(0x2D, 0));
    CardSet odd;
    for (int byte : {0x0C, 0x7A, 0xF3, 0x4D, 0x1E, 0xFF})
        odd.Add(static_cast<uint8_t>(byte));
    EXPECT_EQ(odd.Evaluate(HandSwitches::HighHand),
              HandEvaluator::EvaluateDirect(odd.Data(), odd.Count(), HandSwitches::HighHand));
    CardSet many;
    for (int i = 0; i < 200; ++i)
        many.Add(static_cast<uint8_t>(i));
    EXPECT_EQ(many.Evaluate(HandSwitches::HighHand).GetCategory(), HandValue::FiveOfAKind);
}

// Five to seven high-hand bytes that are not distinct cards of the deck, beside a flush or not:
// the whole-hand lookup passes them to the algorithm, which reads what it can of them.
TEST(HandValue, HighHandsOfBytesThatAreNotDistinctCards)
{
    struct Case
    {
        const char* cards;
        std::vector<uint8_t> bytes;
        uint8_t first;
        uint16_t word;
    };
    const uint8_t none = CardByte::NoCard;
    const Case cases[] = {
        {"As Ks Qs Js 9s", {none}, 0x9E, 0xDCB9},                  // a flush and no card
        {"4c", {none, none, none, none, none}, 0x14, 0x0000},      // one card, five bytes of none
        {"", {none, none, none, none, none, none, none}, 0x10, 0}, // seven bytes of none
        {"2c 2c 3d 4h 5s", {}, 0x22, 0x5430},                      // a card held twice
        {"Ah Ah Kh Qh Jh Th", {}, 0xCE, 0x0000},                   // ... beside a royal flush
        {"W 2s 5s 7s 9s Js 3d", {}, 0x9E, 0xB975},                 // a wild card and a flush
        {"S 8h 9d Tc Jh 2c 2d", {}, 0x6C, 0x0000}, // the semi-wild card fills a straight
        {"2h 3h 4h 5h 7h", {0x3F}, 0x97, 0x5432},  // a hearts byte of no rank
        {"Kh Kd 9c", {0x0C, 0x4D}, 0x4E, 0xD900},  // an ace of no suit, a semi-wild of spades
    };
    for (const Case& hand : cases)
    {
        CardSet set = Cards(hand.cards);
        for (uint8_t byte : hand.bytes)
            set.Add(byte);
        const HandValue value = set.Evaluate(HandSwitches::HighHand);
        EXPECT_EQ(value,
                  HandEvaluator::EvaluateDirect(set.Data(), set.Count(), HandSwitches::HighHand))
            << hand.cards;
        EXPECT_EQ(value, HandValue(hand.first, hand.word)) << hand.cards;
    }
}
} // namespace
