#include "games/poker/table/FastHandEvaluator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace
{
// Every suited card byte has one bit, rank r of suit index s (clubs 0 to spades 3) at 16s + r.
// Every other byte has bit 13, a place no card uses.
constexpr uint64_t kNotACard = uint64_t{1} << 13;
constexpr uint64_t kUnusedBits = 0xE000E000E000E000;
constexpr std::array<uint64_t, 256> kCardBits = []
{
    std::array<uint64_t, 256> bits{};
    for (int byte = 0; byte < 256; ++byte)
    {
        const CardByte card(static_cast<uint8_t>(byte));
        bits[byte] = card.IsSuited()
                         ? uint64_t{1} << (16 * ((card.GetSuit() >> 4) - 1) + card.GetRank())
                         : kNotACard;
    }
    return bits;
}();

// The number of cards in a 13-bit mask of ranks.
constexpr std::array<uint8_t, 8192> kCardCount = []
{
    std::array<uint8_t, 8192> count{};
    for (int mask = 1; mask < 8192; ++mask)
        count[mask] = static_cast<uint8_t>(count[mask >> 1] + (mask & 1));
    return count;
}();

// For the 13 faces of a scan range starting at face Lowest: the five highest faces of a mask,
// packed as a hand value's top face (bits 16-19) and four further faces.
template <int Lowest>
constexpr std::array<uint32_t, 8192> kTopFaces = []
{
    std::array<uint32_t, 8192> top{};
    for (uint32_t mask = 0; mask < 8192; ++mask)
    {
        uint32_t packed = 0;
        int taken = 0;
        for (int bit = 12; bit >= 0 && taken < 5; --bit)
        {
            if (mask >> bit & 1)
                packed |= static_cast<uint32_t>(bit + Lowest) << (16 - 4 * taken++);
        }
        top[mask] = packed;
    }
    return top;
}();

constexpr uint32_t Value(uint8_t category, int top)
{
    return static_cast<uint32_t>(category + top) << 16;
}

int Top(uint16_t mask)
{
    return std::bit_width(mask) - 1;
}

// The top face of the highest run of five faces in a mask of faces; 0 when there is none.
int RunTop(uint16_t faces)
{
    const uint16_t runs = faces & faces >> 1 & faces >> 2 & faces >> 3 & faces >> 4;
    return runs ? std::bit_width(runs) + 3 : 0;
}

// The masks hold, per suit, one bit for each of the 13 faces of the scan range from face Lowest
// up: 2 with the ace high (the ace at the top), 1 with the ace only low (the ace at the bottom).
// AceAlsoLow adds the ace's low face for straights. The categories are tried in the order of the
// general algorithm; without wild cards no face holds more than four cards.
template <int Lowest, bool AceAlsoLow>
uint32_t Rank(uint16_t a, uint16_t b, uint16_t c, uint16_t d, int count, bool straightsAndFlushes)
{
    auto topFaces = [](uint16_t mask) { return kTopFaces<Lowest>[mask]; };
    auto faces = [](uint16_t mask)
    { return static_cast<uint16_t>(mask << Lowest | (AceAlsoLow ? (mask >> 12) << 1 : 0)); };
    const uint16_t any = a | b | c | d;
    const uint16_t two = (a & b) | (c & d) | ((a | b) & (c | d));
    const uint16_t three = (a & b & (c | d)) | (c & d & (a | b));
    const uint16_t four = a & b & c & d;

    int straight = 0;
    uint32_t bestFlush = 0;
    if (straightsAndFlushes && count >= 5)
    {
        straight = RunTop(faces(any));
        int straightFlush = 0;
        auto flush = [&](uint16_t suit)
        {
            if (kCardCount[suit] < 5)
                return;
            straightFlush = std::max(straightFlush, straight ? RunTop(faces(suit)) : 0);
            bestFlush = std::max(bestFlush, Value(HandValue::Flush, 0) | topFaces(suit));
        };
        flush(a);
        flush(b);
        flush(c);
        flush(d);
        if (straightFlush)
            return Value(HandValue::StraightFlush, straightFlush);
    }
    if (four)
    {
        const int quad = Top(four);
        const uint32_t kicker = topFaces(any & ~(1u << quad)) >> 16;
        return Value(HandValue::FourOfAKind, quad + Lowest) | kicker << 12;
    }
    if (three)
    {
        const int trips = Top(three);
        const uint16_t pairs = two & ~(1u << trips);
        if (pairs)
            return Value(HandValue::FullHouse, trips + Lowest) | (Top(pairs) + Lowest) << 12;
    }
    if (bestFlush)
        return bestFlush;
    if (straight)
        return Value(HandValue::Straight, straight);
    if (three)
    {
        const int trips = Top(three);
        return Value(HandValue::ThreeOfAKind, trips + Lowest) |
               (topFaces(any & ~(1u << trips)) >> 4 & 0xFF00);
    }
    // The common hands are told apart without branches, which random hands would mispredict.
    const uint16_t highPair = two ? static_cast<uint16_t>(1u << Top(two)) : 0;
    const uint16_t lower = two & ~highPair;
    const uint16_t lowPair = lower ? static_cast<uint16_t>(1u << Top(lower)) : 0;
    const uint32_t kickers = topFaces(any & ~highPair & ~lowPair);
    const uint32_t pair = Value(HandValue::Pair, Top(two) + Lowest) | (kickers >> 4 & 0xFFF0);
    const uint32_t twoPair = Value(HandValue::TwoPair, Top(two) + Lowest) |
                             (Top(lower) + Lowest) << 12 | (kickers >> 16) << 8;
    const uint32_t highCard = Value(HandValue::HighCard, 0) | kickers;
    return lower ? twoPair : two ? pair : highCard;
}

// High hands of five to seven cards, the ace high and low, are looked up whole: with at most
// seven cards a flush leaves too few cards of other suits for four of a kind or a full house, so
// the hand is either its flush suit's value or the value of its faces alone.
//
// The faces are keyed by their counts, as three base-5 numbers summed card by card: faces 10-A
// (the top part), faces 6-9 and faces 2-5. The multisets of faces of each hand size are numbered
// densely in the order of those three numbers, top part first, so that a hand's number is the sum
// of three entries of small tables that stay in the first-level cache, and its value one entry of
// the value table. The tables are filled from the masks' ranking above.
class HighHandTables
{
public:
    static constexpr int kSmallest = 5;
    static constexpr int kLargest = 7;
    static constexpr int kSizes = kLargest - kSmallest + 1;
    static constexpr int kTopFaces = 5;       // faces 10-A
    static constexpr int kPartFaces = 4;      // faces 6-9, and faces 2-5
    static constexpr int kTopPatterns = 3125; // 5^5
    static constexpr int kPartPatterns = 625; // 5^4
    // The multisets of seven faces, at most four of each, the most of any size.
    static constexpr int kMostMultisets = 49205;

    static const HighHandTables& Get()
    {
        static const HighHandTables tables;
        return tables;
    }

    // count: the hand's cards; lowerCards: how many of them are below face 10.
    uint32_t Faces(int count, int lowerCards, uint32_t top, uint32_t middle, uint32_t bottom) const
    {
        const int size = count - kSmallest;
        return values[size]
                     [topBase[size][top] + middleBase[lowerCards][middle] + bottomIndex[bottom]];
    }
    uint32_t Flush(uint32_t suit) const { return flush[suit]; }

private:
    // Built once, out of line: the lookup's caller then needs no stack frame for the filling.
    [[gnu::noinline]] HighHandTables();

    std::array<std::array<uint16_t, kTopPatterns>, kSizes> topBase{};
    std::array<std::array<uint16_t, kPartPatterns>, kLargest + 1> middleBase{};
    std::array<uint8_t, kPartPatterns> bottomIndex{};
    std::array<std::array<uint32_t, kMostMultisets>, kSizes> values{};
    std::array<uint32_t, 8192> flush{};
};

// The base-5 patterns of a part of the faces, grouped by their number of cards (at most seven),
// each group in increasing order.
using PatternsByCards = std::array<std::vector<uint32_t>, HighHandTables::kLargest + 1>;

PatternsByCards PatternsOf(int faces, uint32_t patterns)
{
    PatternsByCards byCards;
    for (uint32_t pattern = 0; pattern < patterns; ++pattern)
    {
        int cards = 0;
        for (uint32_t rest = pattern; rest; rest /= 5)
            cards += static_cast<int>(rest % 5);
        if (cards <= HighHandTables::kLargest)
            byCards[cards].push_back(pattern);
    }
    return byCards;
}

// Adds the cards of a pattern's faces, lowest face first, to the suits in turn.
void Deal(uint32_t pattern, int lowestFace, std::array<uint16_t, 4>& suits, int& dealt)
{
    for (int face = lowestFace; pattern; ++face, pattern /= 5)
        for (uint32_t card = 0; card < pattern % 5; ++card)
            suits[dealt++ % 4] |= static_cast<uint16_t>(1u << face);
}

HighHandTables::HighHandTables()
{
    const PatternsByCards tops = PatternsOf(kTopFaces, kTopPatterns);
    const PatternsByCards parts = PatternsOf(kPartFaces, kPartPatterns);
    for (const std::vector<uint32_t>& group : parts)
        for (size_t i = 0; i < group.size(); ++i)
            bottomIndex[group[i]] = static_cast<uint8_t>(i);
    // Each part's patterns are numbered in blocks, one a pattern of the part above, each block as
    // large as the patterns below that can complete the hand; lowerMultisets[n] counts the
    // middle and bottom patterns of n cards.
    std::array<int, kLargest + 1> lowerMultisets{};
    for (int lower = 0; lower <= kLargest; ++lower)
        for (int middleCards = 0; middleCards <= lower; ++middleCards)
            for (uint32_t middle : parts[middleCards])
            {
                middleBase[lower][middle] = static_cast<uint16_t>(lowerMultisets[lower]);
                lowerMultisets[lower] += static_cast<int>(parts[lower - middleCards].size());
            }
    for (int count = kSmallest; count <= kLargest; ++count)
    {
        int numbered = 0;
        for (int topCards = 0; topCards <= count; ++topCards)
            for (uint32_t top : tops[topCards])
            {
                topBase[count - kSmallest][top] = static_cast<uint16_t>(numbered);
                numbered += lowerMultisets[count - topCards];
            }
    }
    // Every multiset's value, from a hand that deals its faces' cards to the suits in turn: no
    // suit gets more than two cards and no face one suit twice.
    for (int count = kSmallest; count <= kLargest; ++count)
        for (int topCards = 0; topCards <= count; ++topCards)
            for (uint32_t top : tops[topCards])
                for (int middleCards = 0; middleCards <= count - topCards; ++middleCards)
                    for (uint32_t middle : parts[middleCards])
                        for (uint32_t bottom : parts[count - topCards - middleCards])
                        {
                            std::array<uint16_t, 4> suits{};
                            int dealt = 0;
                            Deal(bottom, 0, suits, dealt);
                            Deal(middle, kPartFaces, suits, dealt);
                            Deal(top, 2 * kPartFaces, suits, dealt);
                            const uint32_t packed =
                                Rank<2, true>(suits[0], suits[1], suits[2], suits[3], count, true);
                            const int size = count - kSmallest;
                            values[size][topBase[size][top] + middleBase[count - topCards][middle] +
                                         bottomIndex[bottom]] = packed;
                        }
    for (uint32_t suit = 0; suit < 8192; ++suit)
        if (kCardCount[suit] >= kSmallest)
            flush[suit] =
                Rank<2, true>(static_cast<uint16_t>(suit), 0, 0, 0, kCardCount[suit], true);
}

// What a card adds to a hand's counts: its face's count in its part's base-5 pattern, one to
// the cards below face 10 if it is one, and one to its suit's four-bit counter.
constexpr int kMiddleShift = 12;
constexpr int kBottomShift = 22;
constexpr int kLowerCardsShift = 32;
constexpr int kSuitCounterShift = 40;

constexpr std::array<uint64_t, 256> kCardCounts = []
{
    std::array<uint64_t, 256> counts{};
    for (int byte = 0; byte < 256; ++byte)
    {
        const CardByte card(static_cast<uint8_t>(byte));
        if (!card.IsSuited())
            continue;
        const int face = card.GetRank();
        const int suit = (card.GetSuit() >> 4) - 1;
        constexpr int kPart = HighHandTables::kPartFaces;
        const int part = std::min(face / kPart, 2);
        uint64_t power = 1;
        for (int i = 0; i < face - part * kPart; ++i)
            power *= 5;
        const int shift = part == 0 ? kBottomShift : part == 1 ? kMiddleShift : 0;
        counts[byte] = power << shift | uint64_t{part < 2} << kLowerCardsShift |
                       uint64_t{1} << (kSuitCounterShift + 4 * suit);
    }
    return counts;
}();

// The union of the cards' bits, each card also passed to visit; false when the cards are not
// distinct cards of the deck. A card held twice carries into the next bit, so the sum of the
// cards' bits differs from their union; a byte that is no card shows in the unused bits.
template <typename Visit>
bool HoldCards(const CardByte* cards, int count, uint64_t& held, Visit visit)
{
    uint64_t sum = 0;
    held = 0;
    for (int i = 0; i < count; ++i)
    {
        const uint64_t bit = kCardBits[cards[i].Value()];
        held |= bit;
        sum += bit;
        visit(cards[i]);
    }
    return sum == held && (held & kUnusedBits) == 0;
}

// The whole-hand lookup; false when the cards are not distinct cards of the deck.
bool TryLookUpHighHand(const CardByte* cards, int count, HandValue& value)
{
    uint64_t held;
    uint64_t counts = 0;
    if (!HoldCards(cards, count, held,
                   [&counts](CardByte card) { counts += kCardCounts[card.Value()]; }))
        return false;
    const HighHandTables& tables = HighHandTables::Get();
    // A suit counter of five or more has its top bit set once three is added.
    const uint32_t suitCounters = static_cast<uint32_t>(counts >> kSuitCounterShift);
    if (const uint32_t flushSuits = (suitCounters + 0x3333) & 0x8888)
    {
        const int suit = std::countr_zero(flushSuits) / 4;
        value = HandValue::FromPacked(tables.Flush((held >> (16 * suit)) & 0x1FFF));
        return true;
    }
    auto field = [counts](int shift, int bits)
    { return static_cast<uint32_t>(counts >> shift) & ((1u << bits) - 1); };
    value = HandValue::FromPacked(
        tables.Faces(count, field(kLowerCardsShift, 4), field(0, kMiddleShift),
                     field(kMiddleShift, kBottomShift - kMiddleShift),
                     field(kBottomShift, kLowerCardsShift - kBottomShift)));
    return true;
}

bool Eligible(const HandSwitches& switches, int count)
{
    if (count < 0 || count > 52 || switches.fourCardHands || switches.tigers || switches.dogs)
        return false;
    if (!switches.acesHigh && !switches.acesLow)
        return false;
    return switches.high || (count <= 5 && !(switches.acesHigh && switches.acesLow));
}

// Kept out of line, so that the lookup of the common high hands saves no registers for it.
[[gnu::noinline]] bool TryRankMasks(const CardByte* cards, int count, const HandSwitches& switches,
                                    HandValue& value)
{
    uint64_t held;
    if (!Eligible(switches, count) || !HoldCards(cards, count, held, [](CardByte) {}))
        return false;
    // Read only low, the ace moves from the top of the ranks to the bottom.
    const bool aceHigh = switches.acesHigh;
    auto suitRanks = [held, aceHigh](int suit)
    {
        const uint16_t ranks = (held >> (16 * suit)) & 0x1FFF;
        return aceHigh ? ranks : static_cast<uint16_t>((ranks << 1 & 0x1FFE) | ranks >> 12);
    };
    const uint16_t a = suitRanks(0);
    const uint16_t b = suitRanks(1);
    const uint16_t c = suitRanks(2);
    const uint16_t d = suitRanks(3);
    const bool straightsAndFlushes = switches.straightsAndFlushes;
    uint32_t packed;
    if (!aceHigh)
        packed = Rank<1, false>(a, b, c, d, count, straightsAndFlushes);
    else if (switches.acesLow)
        packed = Rank<2, true>(a, b, c, d, count, straightsAndFlushes);
    else
        packed = Rank<2, false>(a, b, c, d, count, straightsAndFlushes);
    value = HandValue::FromPacked(packed);
    return true;
}
} // namespace

bool FastHandEvaluator::TryEvaluate(const CardByte* cards, int count, const HandSwitches& switches,
                                    HandValue& value)
{
    // Callers pass the shared high-hand switches, so the address is tested first.
    const bool highHand =
        &switches == &HandSwitches::HighHand || switches == HandSwitches::HighHand;
    if (highHand && count >= HighHandTables::kSmallest && count <= HighHandTables::kLargest)
        return TryLookUpHighHand(cards, count, value);
    return TryRankMasks(cards, count, switches, value);
}
