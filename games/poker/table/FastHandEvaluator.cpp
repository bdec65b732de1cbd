#include "games/poker/table/FastHandEvaluator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace
{
// Every suited card byte has one bit, rank r of suit index s (clubs 0 to spades 3) at 16s + r.
// A wild card has none, as it is counted apart, and every other byte bit 13, a place no card uses.
constexpr uint64_t kNotACard = uint64_t{1} << 13;
constexpr uint64_t kUnusedBits = 0xE000E000E000E000;
constexpr std::array<uint64_t, 256> kCardBits = []
{
    std::array<uint64_t, 256> bits{};
    for (int byte = 0; byte < 256; ++byte)
    {
        const CardByte card(static_cast<uint8_t>(byte));
        if (card.IsSuited())
            bits[byte] = uint64_t{1} << (16 * ((card.GetSuit() >> 4) - 1) + card.GetRank());
        else
            bits[byte] = card.GetRank() == CardByte::WildCard ? 0 : kNotACard;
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

// Runs from the ace-low one (faces 1 to 5) to the ace-high one (10 to 14), by their bottom faces.
constexpr uint16_t kRunBottoms = 0x07FE;

// As RunTop, but for a run with one face missing, which a wild card fills.
int OneGapRunTop(uint16_t faces)
{
    const uint16_t f0 = faces;
    const uint16_t f1 = faces >> 1;
    const uint16_t f2 = faces >> 2;
    const uint16_t f3 = faces >> 3;
    const uint16_t f4 = faces >> 4;
    const uint16_t runs = ((f1 & f2 & f3 & f4) | (f0 & f2 & f3 & f4) | (f0 & f1 & f3 & f4) |
                           (f0 & f1 & f2 & f4) | (f0 & f1 & f2 & f3)) &
                          kRunBottoms;
    return runs ? std::bit_width(runs) + 3 : 0;
}

// As RunTop, but for a run with two faces missing, which two wild cards fill.
int TwoGapRunTop(uint16_t faces)
{
    for (int top = 14; top >= 5; --top)
        if (kCardCount[faces >> (top - 4) & 0x1F] >= 3)
            return top;
    return 0;
}

// The top face of the highest run of five faces that Wilds wild cards (0 to 2) complete.
template <int Wilds> int RunTopWith(uint16_t faces)
{
    if constexpr (Wilds == 0)
        return RunTop(faces);
    else if constexpr (Wilds == 1)
        return OneGapRunTop(faces);
    else
        return TwoGapRunTop(faces);
}

// The faces held by one card or more, two or more, three or more and four of the suit masks.
struct FaceCounts
{
    uint16_t any, two, three, four;
};

FaceCounts CountFaces(uint16_t a, uint16_t b, uint16_t c, uint16_t d)
{
    return {static_cast<uint16_t>(a | b | c | d),
            static_cast<uint16_t>((a & b) | (c & d) | ((a | b) & (c | d))),
            static_cast<uint16_t>((a & b & (c | d)) | (c & d & (a | b))),
            static_cast<uint16_t>(a & b & c & d)};
}

// The best straight flush, straight and flush of the suit masks; Wilds (0 to 2) wild cards fill
// missing faces: a straight's, or a flush's highest. The masks hold the 13 faces of the scan range
// from face Lowest up, and AceAlsoLow adds the ace's low face for straights.
struct Runs
{
    int straightFlush = 0;
    int straight = 0;
    uint32_t flush = 0;
};

template <int Lowest, bool AceAlsoLow, int Wilds>
Runs FindRuns(uint16_t a, uint16_t b, uint16_t c, uint16_t d, uint16_t any)
{
    auto faces = [](uint16_t mask)
    { return static_cast<uint16_t>(mask << Lowest | (AceAlsoLow ? (mask >> 12) << 1 : 0)); };
    auto runTop = [](uint16_t mask) { return RunTopWith<Wilds>(mask); };
    Runs runs;
    runs.straight = runTop(faces(any));
    auto flush = [&](uint16_t suit)
    {
        if (kCardCount[suit] < 5 - Wilds)
            return;
        runs.straightFlush = std::max(runs.straightFlush, runs.straight ? runTop(faces(suit)) : 0);
        uint16_t filled = suit;
        for (int wild = 0; wild < Wilds; ++wild)
        {
            const uint16_t missing = ~filled & 0x1FFF;
            if (missing)
                filled |= static_cast<uint16_t>(1u << Top(missing));
        }
        runs.flush = std::max(runs.flush, Value(HandValue::Flush, 0) | kTopFaces<Lowest>[filled]);
    };
    flush(a);
    flush(b);
    flush(c);
    flush(d);
    return runs;
}

// Four of a kind of a face and the highest other face.
template <int Lowest> uint32_t FourOfAKind(int quad, uint16_t any)
{
    const uint32_t kicker = kTopFaces<Lowest>[any & ~(1u << quad)] >> 16;
    return Value(HandValue::FourOfAKind, quad + Lowest) | kicker << 12;
}

// Three of a kind of a face and the two highest other faces.
template <int Lowest> uint32_t ThreeOfAKind(int trips, uint16_t any)
{
    return Value(HandValue::ThreeOfAKind, trips + Lowest) |
           (kTopFaces<Lowest>[any & ~(1u << trips)] >> 4 & 0xFF00);
}

// The masks hold, per suit, one bit for each of the 13 faces of the scan range from face Lowest
// up: 2 with the ace high (the ace at the top), 1 with the ace only low (the ace at the bottom).
// AceAlsoLow adds the ace's low face for straights. The categories are tried in the order of the
// general algorithm; without wild cards no face holds more than four cards.
template <int Lowest, bool AceAlsoLow>
uint32_t Rank(uint16_t a, uint16_t b, uint16_t c, uint16_t d, int count, bool straightsAndFlushes)
{
    const auto [any, two, three, four] = CountFaces(a, b, c, d);
    Runs runs;
    if (straightsAndFlushes && count >= 5)
    {
        runs = FindRuns<Lowest, AceAlsoLow, 0>(a, b, c, d, any);
        if (runs.straightFlush)
            return Value(HandValue::StraightFlush, runs.straightFlush);
    }
    if (four)
        return FourOfAKind<Lowest>(Top(four), any);
    if (three)
    {
        const int trips = Top(three);
        const uint16_t pairs = two & ~(1u << trips);
        if (pairs)
            return Value(HandValue::FullHouse, trips + Lowest) | (Top(pairs) + Lowest) << 12;
    }
    if (runs.flush)
        return runs.flush;
    if (runs.straight)
        return Value(HandValue::Straight, runs.straight);
    if (three)
        return ThreeOfAKind<Lowest>(Top(three), any);
    // The common hands are told apart without branches, which random hands would mispredict.
    const uint16_t highPair = two ? static_cast<uint16_t>(1u << Top(two)) : 0;
    const uint16_t lower = two & ~highPair;
    const uint16_t lowPair = lower ? static_cast<uint16_t>(1u << Top(lower)) : 0;
    const uint32_t kickers = kTopFaces<Lowest>[any & ~highPair & ~lowPair];
    const uint32_t pair = Value(HandValue::Pair, Top(two) + Lowest) | (kickers >> 4 & 0xFFF0);
    const uint32_t twoPair = Value(HandValue::TwoPair, Top(two) + Lowest) |
                             (Top(lower) + Lowest) << 12 | (kickers >> 16) << 8;
    const uint32_t highCard = Value(HandValue::HighCard, 0) | kickers;
    return lower ? twoPair : two ? pair : highCard;
}

// The ordinary high hand of distinct cards and Wilds (1 or 2) wild cards, in the general
// algorithm's order: five of a kind of the most frequent face, a straight flush or a straight of a
// run the wild cards complete, four of a kind, a full house of two pairs with one wild card, a
// flush of the suit's highest faces, three of a kind, and else a pair. The wild cards join the
// most frequent face, the highest of those equally frequent; the count includes them.
template <int Wilds>
uint32_t RankWithWilds(uint16_t a, uint16_t b, uint16_t c, uint16_t d, int count)
{
    constexpr int kLowest = 2;
    const FaceCounts counts = CountFaces(a, b, c, d);
    const auto [any, two, three, four] = counts;
    // The highest face holding that many cards or more but the wild cards; -1 when none does.
    auto holding = [&counts](int cards)
    {
        const uint16_t faces = cards <= 1   ? counts.any
                               : cards == 2 ? counts.two
                               : cards == 3 ? counts.three
                                            : counts.four;
        return faces ? Top(faces) : -1;
    };
    if (four)
        return Value(HandValue::FiveOfAKind, Top(four) + kLowest);
    if (Wilds == 2 && three)
        return Value(HandValue::FiveOfAKind, Top(three) + kLowest);
    Runs runs;
    if (count >= 5)
    {
        runs = FindRuns<kLowest, true, Wilds>(a, b, c, d, any);
        if (runs.straightFlush)
            return Value(HandValue::StraightFlush, runs.straightFlush);
    }
    if (const int quad = holding(4 - Wilds); quad >= 0)
        return FourOfAKind<kLowest>(quad, any);
    // With no face held twice the added bit keeps the shift in range and leaves lower empty.
    const int high = Top(two | 1);
    const uint16_t lower = two & ~(1u << high);
    if (Wilds == 1 && lower)
        return Value(HandValue::FullHouse, high + kLowest) | (Top(lower) + kLowest) << 12;
    if (runs.flush)
        return runs.flush;
    if (runs.straight)
        return Value(HandValue::Straight, runs.straight);
    if (const int trips = holding(3 - Wilds); trips >= 0)
        return ThreeOfAKind<kLowest>(trips, any);
    if (Wilds == 2)
        return Value(HandValue::Pair, 14);
    if (any)
        return Value(HandValue::Pair, Top(any) + kLowest) |
               (kTopFaces<kLowest>[any & ~(1u << Top(any))] >> 4 & 0xFFF0);
    return Value(HandValue::HighCard, 0);
}

// An ace-to-five low of more than five cards, the ace at face 1: with five faces or more the
// lowest five, which no pair, straight or flush spoils; with four a pair of the lowest face held
// twice and the other three, as no five cards avoid a pair. 0 with fewer faces, whose lows the
// five-card hands rank.
uint32_t LowOfMany(uint16_t a, uint16_t b, uint16_t c, uint16_t d)
{
    const auto [any, two, three, four] = CountFaces(a, b, c, d);
    const int faces = kCardCount[any];
    if (faces == 4)
    {
        const uint16_t pair = two & -two;
        return Value(HandValue::Pair, Top(pair) + 1) | (kTopFaces<1>[any & ~pair] >> 4 & 0xFFF0);
    }
    if (faces < 5)
        return 0;
    uint16_t five = 0;
    uint16_t rest = any;
    for (int taken = 0; taken < 5; ++taken)
    {
        five |= rest & -rest;
        rest &= rest - 1;
    }
    return Value(HandValue::HighCard, 0) | kTopFaces<1>[five];
}

// The union of the bits of the cards but the wild ones, and the number of those; false when the
// others are not distinct cards of the deck. A card held twice carries into the next bit, so the
// sum of the cards' bits differs from their union; a byte that is no card shows in the unused
// bits.
bool HoldCards(const CardByte* cards, int count, uint64_t& held, int& wilds)
{
    uint64_t sum = 0;
    held = 0;
    wilds = 0;
    for (int i = 0; i < count; ++i)
    {
        const uint8_t card = cards[i].Value();
        held |= kCardBits[card];
        sum += kCardBits[card];
        wilds += (card & 0x0F) == CardByte::WildCard;
    }
    return sum == held && (held & kUnusedBits) == 0;
}

bool Eligible(const HandSwitches& switches, int count)
{
    if (count < 0 || count > 52 || switches.fourCardHands || switches.tigers || switches.dogs)
        return false;
    if (!switches.acesHigh && !switches.acesLow)
        return false;
    if (switches.high)
        return true;
    if (count <= 5)
        return !(switches.acesHigh && switches.acesLow);
    return switches == HandSwitches::AceToFiveLow;
}

} // namespace

bool FastHandEvaluator::TryEvaluate(const CardByte* cards, int count, const HandSwitches& switches,
                                    HandValue& value)
{
    uint64_t held;
    int wilds;
    if (!Eligible(switches, count) || !HoldCards(cards, count, held, wilds))
        return false;
    auto suitRanks = [held](int suit)
    { return static_cast<uint16_t>(held >> (16 * suit) & 0x1FFF); };
    if (wilds > 0)
    {
        if (wilds > 2 || switches != HandSwitches::HighHand)
            return false;
        const uint16_t a = suitRanks(0);
        const uint16_t b = suitRanks(1);
        const uint16_t c = suitRanks(2);
        const uint16_t d = suitRanks(3);
        value = HandValue::FromPacked(wilds == 1 ? RankWithWilds<1>(a, b, c, d, count)
                                                 : RankWithWilds<2>(a, b, c, d, count));
        return true;
    }
    // Read only low, the ace moves from the top of the ranks to the bottom.
    const bool aceHigh = switches.acesHigh;
    auto faceRanks = [&suitRanks, aceHigh](int suit)
    {
        const uint16_t ranks = suitRanks(suit);
        return aceHigh ? ranks : static_cast<uint16_t>((ranks << 1 & 0x1FFE) | ranks >> 12);
    };
    const uint16_t a = faceRanks(0);
    const uint16_t b = faceRanks(1);
    const uint16_t c = faceRanks(2);
    const uint16_t d = faceRanks(3);
    const bool straightsAndFlushes = switches.straightsAndFlushes;
    uint32_t packed;
    if (!switches.high && count > 5)
    {
        packed = LowOfMany(a, b, c, d);
        if (packed == 0)
            return false;
    }
    else if (!aceHigh)
        packed = Rank<1, false>(a, b, c, d, count, straightsAndFlushes);
    else if (switches.acesLow)
        packed = Rank<2, true>(a, b, c, d, count, straightsAndFlushes);
    else
        packed = Rank<2, false>(a, b, c, d, count, straightsAndFlushes);
    value = HandValue::FromPacked(packed);
    return true;
}
