#include "games/poker/table/HighHandTable.h"

#include "games/poker/table/FastHandEvaluator.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace
{
constexpr int kDeckSuits = 4;

// The base-5 patterns of a part of the faces, grouped by their number of cards (at most seven),
// each group in increasing order.
using PatternsByCards = std::array<std::vector<uint32_t>, HighHandTable::kLargest + 1>;

PatternsByCards PatternsOf(uint32_t patterns)
{
    PatternsByCards byCards;
    for (uint32_t pattern = 0; pattern < patterns; ++pattern)
    {
        int cards = 0;
        for (uint32_t rest = pattern; rest; rest /= 5)
            cards += static_cast<int>(rest % 5);
        if (cards <= HighHandTable::kLargest)
            byCards[cards].push_back(pattern);
    }
    return byCards;
}

// Adds the cards of a pattern's faces, lowest face first, dealing the suits in turn.
void Deal(uint32_t pattern, int lowestRank, std::array<CardByte, HighHandTable::kLargest>& hand,
          int& dealt)
{
    for (int rank = lowestRank; pattern; ++rank, pattern /= 5)
        for (uint32_t card = 0; card < pattern % 5; ++card, ++dealt)
            hand[dealt].Compose(static_cast<uint8_t>(rank),
                                static_cast<uint8_t>(CardByte::Clubs * (1 + dealt % kDeckSuits)));
}

// The value the evaluator's ranking of suit masks gives the cards.
HandValue Ranked(const CardByte* cards, int count)
{
    HandValue value;
    FastHandEvaluator::TryEvaluate(cards, count, HandSwitches::HighHand, value);
    return value;
}
} // namespace

void HighHandTable::Build()
{
    static const HighHandTable table;
    built.store(&table, std::memory_order_release);
}

HighHandTable::HighHandTable()
{
    FillCards();
    FillFaces();
    FillFlushes();
}

// Every suited byte has one bit, rank r of suit index s (clubs 0 to spades 3) at 16s + r.
void HighHandTable::FillCards()
{
    for (int byte = 0; byte < 256; ++byte)
    {
        const CardByte card(static_cast<uint8_t>(byte));
        if (!card.IsSuited())
        {
            cardKeys[byte] = uint64_t{1} << kNoCardShift;
            continue;
        }
        const int rank = card.GetRank();
        const int suit = (card.GetSuit() >> 4) - 1;
        const int part = std::min(rank / kPartFaces, 2);
        uint64_t digit = 1;
        for (int i = 0; i < rank - part * kPartFaces; ++i)
            digit *= 5;
        const int shift = part == 0 ? kBottomShift : part == 1 ? kMiddleShift : kTopShift;
        cardBits[byte] = uint64_t{1} << (16 * suit + rank);
        // The fields are sums: a card's digit and its counts may share a field.
        cardKeys[byte] = (digit << shift) + (uint64_t{kTopPatterns} << kTopShift) +
                         (uint64_t{part < 2 ? kPartPatterns : 0u} << kMiddleShift) +
                         (uint64_t{1} << (4 * suit));
    }
}

void HighHandTable::FillFaces()
{
    const PatternsByCards tops = PatternsOf(kTopPatterns);
    const PatternsByCards parts = PatternsOf(kPartPatterns);
    for (const std::vector<uint32_t>& group : parts)
        for (size_t i = 0; i < group.size(); ++i)
            bottomIndex[group[i]] = static_cast<uint8_t>(i);
    // Each part's patterns are numbered in blocks, one a pattern of the part above, each block as
    // large as the patterns below that can complete the hand; lowerMultisets[n] counts the
    // middle and bottom patterns of n cards.
    std::array<uint32_t, kLargest + 1> lowerMultisets{};
    for (int lower = 0; lower <= kLargest; ++lower)
        for (int middleCards = 0; middleCards <= lower; ++middleCards)
            for (uint32_t middle : parts[middleCards])
            {
                middleBase[lower * kPartPatterns + middle] =
                    static_cast<uint16_t>(lowerMultisets[lower]);
                lowerMultisets[lower] += static_cast<uint32_t>(parts[lower - middleCards].size());
            }
    uint32_t numbered = 0;
    for (int count = kSmallest; count <= kLargest; ++count)
        for (int topCards = 0; topCards <= count; ++topCards)
            for (uint32_t top : tops[topCards])
            {
                topBase[(count - kSmallest) * kTopPatterns + top] = numbered;
                numbered += lowerMultisets[count - topCards];
            }
    // Every multiset's value, from a hand that deals its faces' cards to the suits in turn: no
    // suit gets more than two cards and no face one suit twice.
    std::array<CardByte, kLargest> hand;
    for (int count = kSmallest; count <= kLargest; ++count)
        for (int topCards = 0; topCards <= count; ++topCards)
            for (uint32_t top : tops[topCards])
                for (int middleCards = 0; middleCards <= count - topCards; ++middleCards)
                    for (uint32_t middle : parts[middleCards])
                        for (uint32_t bottom : parts[count - topCards - middleCards])
                        {
                            int dealt = 0;
                            Deal(bottom, CardByte::Deuce, hand, dealt);
                            Deal(middle, CardByte::Six, hand, dealt);
                            Deal(top, CardByte::Ten, hand, dealt);
                            values[topBase[(count - kSmallest) * kTopPatterns + top] +
                                   middleBase[(count - topCards) * kPartPatterns + middle] +
                                   bottomIndex[bottom]] = Ranked(hand.data(), count);
                        }
}

void HighHandTable::FillFlushes()
{
    std::array<CardByte, kLargest> hand;
    for (uint32_t ranks = 0; ranks < flushes.size(); ++ranks)
    {
        const int count = std::popcount(ranks);
        if (count < kSmallest || count > kLargest)
            continue;
        int dealt = 0;
        for (int rank = CardByte::Deuce; rank <= CardByte::Ace; ++rank)
            if (ranks >> rank & 1)
                hand[dealt++].Compose(static_cast<uint8_t>(rank), CardByte::Clubs);
        flushes[ranks] = Ranked(hand.data(), count);
    }
}
