#include "games/poker/table/CardSet.h"
#include "games/poker/table/HandEvaluator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace
{
// Debug and sanitizer builds run some twenty times slower; they check every tenth hand of the
// exhaustive walk and a tenth of the random ones.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
constexpr int kSample = 1;
#else
constexpr int kSample = 10;
#endif

// One of each kind of ace reading and low or high ranking the fast path takes.
const HandSwitches kFastSwitches[] = {
    HandSwitches::HighHand,
    HandSwitches::AceToFiveLow,
    {false, true, false, true, false, false, false}, // deuce to seven: the ace only high
    {true, false, true, true, false, false, false},  // a high hand with the ace only low
};

std::array<CardByte, 52> Deck()
{
    std::array<CardByte, 52> deck;
    for (int number = 0; number < 52; ++number)
        deck[number] = CardByte::FromCardNumber(number);
    return deck;
}

// The first size cards of a partly shuffled deck.
void Deal(std::array<CardByte, 52>& deck, int size, std::mt19937& random)
{
    for (int i = 0; i < size; ++i)
        std::swap(deck[i], deck[std::uniform_int_distribution<int>(i, 51)(random)]);
}

// Every five-card hand of the deck, under each kind of ranking the fast path serves.
TEST(HandEvaluatorProperty, FastPathEqualsTheAlgorithmOnEveryFiveCardHand)
{
    const std::array<CardByte, 52> deck = Deck();
    std::array<CardByte, 5> hand;
    int walked = 0;
    int mismatches = 0;
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e)
                    {
                        if (walked++ % kSample != 0)
                            continue;
                        hand = {deck[a], deck[b], deck[c], deck[d], deck[e]};
                        for (const HandSwitches& switches : kFastSwitches)
                            mismatches += HandEvaluator::Evaluate(hand.data(), 5, switches) !=
                                          HandEvaluator::EvaluateDirect(hand.data(), 5, switches);
                    }
    EXPECT_EQ(walked, 2598960);
    EXPECT_EQ(mismatches, 0);
}

// Seven-card high hands are ranked whole, yet equal the best of their 21 five-card hands.
TEST(HandEvaluatorProperty, SevenCardHighHandsEqualTheAlgorithmAndTheBestFive)
{
    std::mt19937 random(7);
    std::array<CardByte, 52> deck = Deck();
    const HandSwitches& high = HandSwitches::HighHand;
    for (int n = 0; n < 2'000'000 / kSample; ++n)
    {
        Deal(deck, 7, random);
        const HandValue value = HandEvaluator::Evaluate(deck.data(), 7, high);
        ASSERT_EQ(value, HandEvaluator::EvaluateDirect(deck.data(), 7, high)) << n;
        ASSERT_EQ(value, HandEvaluator::BestOfFives(deck.data(), 7, high)) << n;
    }
}

// Seven cards or fewer are looked up by their faces alone unless they hold a flush: every
// multiset of five to seven faces, its cards spread over the suits from each starting suit.
TEST(HandEvaluatorProperty, EveryFaceMultisetOfFiveToSevenCardsEqualsTheAlgorithm)
{
    const HandSwitches& high = HandSwitches::HighHand;
    std::array<int, 13> faces{};
    int multisets = 0;
    int mismatches = 0;
    auto check = [&](int cards)
    {
        ++multisets;
        for (int firstSuit = 0; firstSuit < 4; ++firstSuit)
        {
            std::array<CardByte, 7> hand;
            int dealt = 0;
            for (int face = 0; face < 13; ++face)
                for (int copy = 0; copy < faces[face]; ++copy, ++dealt)
                    hand[dealt] =
                        CardByte::FromCardNumber(13 * ((firstSuit + dealt) % 4) + (face + 1) % 13);
            mismatches += HandEvaluator::Evaluate(hand.data(), cards, high) !=
                          HandEvaluator::EvaluateDirect(hand.data(), cards, high);
        }
    };
    auto walk = [&](auto& self, int face, int cards) -> void
    {
        if (face == 13)
        {
            if (cards >= 5)
                check(cards);
            return;
        }
        for (int copies = 0; copies <= 4 && cards + copies <= 7; ++copies)
        {
            faces[face] = copies;
            self(self, face + 1, cards + copies);
        }
        faces[face] = 0;
    };
    walk(walk, 0, 0);
    EXPECT_EQ(multisets, 6175 + 18395 + 49205);
    EXPECT_EQ(mismatches, 0);
}

// Every flush of five to seven cards in every suit, the other cards of its highest face: the
// flush outranks the pair or three of a kind they make.
TEST(HandEvaluatorProperty, EveryFlushOfFiveToSevenCardsEqualsTheAlgorithm)
{
    const HandSwitches& high = HandSwitches::HighHand;
    int mismatches = 0;
    for (int suit = 0; suit < 4; ++suit)
        for (int mask = 0; mask < 8192; ++mask)
        {
            const int suited = std::popcount(static_cast<unsigned>(mask));
            if (suited < 5 || suited > 7)
                continue;
            std::array<CardByte, 7> hand;
            int size = 0;
            for (int rank = 0; rank < 13; ++rank)
                if (mask >> rank & 1)
                    hand[size++] = CardByte::FromCardNumber(13 * suit + rank);
            const int topRank = std::bit_width(static_cast<unsigned>(mask)) - 1;
            for (int other = 1; size < 7; ++other)
                hand[size++] = CardByte::FromCardNumber(13 * ((suit + other) % 4) + topRank);
            mismatches += HandEvaluator::Evaluate(hand.data(), 7, high) !=
                          HandEvaluator::EvaluateDirect(hand.data(), 7, high);
        }
    EXPECT_EQ(mismatches, 0);
}

// Hands of every size from empty to nine cards, high and low.
TEST(HandEvaluatorProperty, HandsOfEverySizeEqualTheAlgorithm)
{
    std::mt19937 random(11);
    std::array<CardByte, 52> deck = Deck();
    for (int n = 0; n < 300'000 / kSample; ++n)
    {
        const int size = n % 10;
        Deal(deck, size, random);
        for (const HandSwitches& switches : kFastSwitches)
        {
            if (!switches.high && size > 7)
                continue;
            const HandValue value = HandEvaluator::Evaluate(deck.data(), size, switches);
            ASSERT_EQ(value, HandEvaluator::EvaluateDirect(deck.data(), size, switches)) << n;
            if (size >= 5 && switches.high)
            {
                ASSERT_EQ(value, HandEvaluator::BestOfFives(deck.data(), size, switches)) << n;
            }
        }
    }
}

// Any bytes under any switches: wild and semi-wild cards, cards held twice and bytes that are no
// card. The fast path must either decline or agree.
TEST(HandEvaluatorProperty, AnyBytesUnderAnySwitchesEqualTheAlgorithm)
{
    std::mt19937 random(13);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> card(0, 51);
    std::array<CardByte, 9> hand;
    for (int n = 0; n < 400'000 / kSample; ++n)
    {
        const int size = n % 10;
        for (int i = 0; i < size; ++i)
        {
            const int pick = byte(random);
            hand[i] = pick < 180   ? CardByte::FromCardNumber(card(random))
                      : pick < 210 ? CardByte(CardByte::Wild)
                      : pick < 225 ? CardByte(CardByte::SemiWild)
                                   : CardByte(static_cast<uint8_t>(byte(random)));
        }
        const int bits = n % 128;
        const HandSwitches switches{(bits & 1) != 0, (bits & 2) != 0,  (bits & 4) != 0,
                                    (bits & 8) != 0, (bits & 16) != 0, (bits & 32) != 0,
                                    (bits & 64) != 0};
        ASSERT_EQ(HandEvaluator::Evaluate(hand.data(), size, switches),
                  HandEvaluator::EvaluateDirect(hand.data(), size, switches))
            << n;
    }
}
} // namespace
