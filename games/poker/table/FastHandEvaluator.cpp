#include "games/poker/table/FastHandEvaluator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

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

// The union of the cards' bits; false when the cards are not distinct cards of the deck. A card
// held twice carries into the next bit, so the sum of the cards' bits differs from their union; a
// byte that is no card shows in the unused bits.
bool HoldCards(const CardByte* cards, int count, uint64_t& held)
{
    uint64_t sum = 0;
    held = 0;
    for (int i = 0; i < count; ++i)
    {
        const uint64_t bit = kCardBits[cards[i].Value()];
        held |= bit;
        sum += bit;
    }
    return sum == held && (held & kUnusedBits) == 0;
}

bool Eligible(const HandSwitches& switches, int count)
{
    if (count < 0 || count > 52 || switches.fourCardHands || switches.tigers || switches.dogs)
        return false;
    if (!switches.acesHigh && !switches.acesLow)
        return false;
    return switches.high || (count <= 5 && !(switches.acesHigh && switches.acesLow));
}
} // namespace

bool FastHandEvaluator::TryEvaluate(const CardByte* cards, int count, const HandSwitches& switches,
                                    HandValue& value)
{
    uint64_t held;
    if (!Eligible(switches, count) || !HoldCards(cards, count, held))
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
