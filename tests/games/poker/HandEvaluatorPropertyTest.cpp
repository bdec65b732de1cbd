#include "games/poker/table/CardSet.h"
#include "games/poker/table/Combination.h"
#include "games/poker/table/HandBuffer.h"
#include "games/poker/table/HandEvaluator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <span>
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

// The random hands of the wild and low paths: a short form in the suite; a run by hand sets
// TAVRIN_RANDOM_HANDS to check millions.
int RandomHands(int suite)
{
    const char* set = std::getenv("TAVRIN_RANDOM_HANDS");
    return set != nullptr ? std::atoi(set) : suite / kSample;
}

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

// Evaluate against EvaluateDirect on every hand of `size` cards of the deck (every kSample-th),
// `wilds` wild cards added among them; the hands walked and the mismatches.
struct Walk
{
    int walked = 0;
    int mismatches = 0;
};

Walk WalkEveryHand(int size, int wilds, std::span<const HandSwitches> switchesList)
{
    const std::array<CardByte, 52> deck = Deck();
    Walk walk;
    Combination choice(52, size);
    std::array<CardByte, 6> hand;
    const int count = size + wilds;
    while (choice.Next())
    {
        if (walk.walked++ % kSample != 0)
            continue;
        for (int i = 0, card = 0; i < count; ++i)
            hand[i] =
                i % 2 == 1 && i / 2 < wilds ? CardByte(CardByte::Wild) : deck[choice.At(card++)];
        for (const HandSwitches& switches : switchesList)
            walk.mismatches += HandEvaluator::Evaluate(hand.data(), count, switches) !=
                               HandEvaluator::EvaluateDirect(hand.data(), count, switches);
    }
    return walk;
}

// Every five-card hand of the deck under each kind of ranking the fast path serves, and every four
// cards with a wild card and three with two as an ordinary high hand: each category the wild
// cards make, five of a kind to a pair, and the runs at both ends of the ace.
TEST(HandEvaluatorProperty, FastPathEqualsTheAlgorithmOnEveryFiveCardHand)
{
    const Walk plain = WalkEveryHand(5, 0, kFastSwitches);
    EXPECT_EQ(plain.walked, 2598960);
    EXPECT_EQ(plain.mismatches, 0);
    const std::span<const HandSwitches> high(&HandSwitches::HighHand, 1);
    const Walk oneWild = WalkEveryHand(4, 1, high);
    EXPECT_EQ(oneWild.walked, 270725);
    EXPECT_EQ(oneWild.mismatches, 0);
    const Walk twoWild = WalkEveryHand(3, 2, high);
    EXPECT_EQ(twoWild.walked, 22100);
    EXPECT_EQ(twoWild.mismatches, 0);
}

// Random hands of the sizes the stud and split deciders rank, under the switches whose fast paths
// read wild cards or more than five cards of a low hand, with no wild card or one to three
// anywhere in the hand (three the general algorithm keeps).
TEST(HandEvaluatorProperty, WildAndLowPathsEqualTheAlgorithmOnRandomHands)
{
    struct Case
    {
        const HandSwitches& switches;
        int smallest, largest, wilds;
    };
    const Case kCases[] = {
        {HandSwitches::HighHand, 1, 9, 1},     {HandSwitches::HighHand, 2, 9, 2},
        {HandSwitches::HighHand, 5, 8, 3},     {HandSwitches::AceToFiveLow, 6, 9, 0},
        {HandSwitches::AceToFiveLow, 6, 7, 1},
    };
    std::mt19937 random(17);
    std::array<CardByte, 52> deck = Deck();
    for (const Case& c : kCases)
        for (int n = 0; n < RandomHands(100'000); ++n)
        {
            const int size = c.smallest + n % (c.largest - c.smallest + 1);
            Deal(deck, size, random);
            std::array<CardByte, 52> hand = deck;
            for (int w = 0; w < c.wilds; ++w)
                hand[std::uniform_int_distribution<int>(0, size - 1)(random)] = CardByte::Wild;
            ASSERT_EQ(HandEvaluator::Evaluate(hand.data(), size, c.switches),
                      HandEvaluator::EvaluateDirect(hand.data(), size, c.switches))
                << n << " " << size;
        }
}

// The look-ahead buffer adds the cards tried to the known cards' sums: known cards added in one
// or two steps, wild ones among them, and up to four cards tried after them.
TEST(HandEvaluatorProperty, BufferedHighHandsEqualTheAlgorithm)
{
    std::mt19937 random(19);
    std::array<CardByte, 52> deck = Deck();
    const HandSwitches& high = HandSwitches::HighHand;
    for (int n = 0; n < RandomHands(100'000); ++n)
    {
        const int known = n % 8;
        const int tried = std::min(n / 8 % 5, 9 - known);
        Deal(deck, known + tried, random);
        if (n % 7 == 0)
            deck[n % (known + tried + 1)] = CardByte::Wild;
        CardSet first;
        CardSet second;
        for (int i = 0; i < known; ++i)
            (i < n % 3 ? first : second).Add(deck[i]);
        HandBuffer buffer(first);
        buffer.Append(second);
        std::copy_n(deck.begin() + known, tried, buffer.Tail());
        ASSERT_EQ(buffer.High(tried),
                  HandEvaluator::EvaluateDirect(deck.data(), known + tried, high))
            << n;
    }
}

// Seven-card high hands are ranked whole// Seven-card high hands are ranked whole, yet equal the
// best of their 21 five-card hands.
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
