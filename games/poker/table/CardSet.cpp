/*
 * Keeps a growable list of card bytes in which duplicates may stand, and answers questions about
 * it. The set owns its storage, which grows through Reserve and is handed over by moves. Removal
 * fills the hole with the last card, so callers must not rely on the order of the cards. Hand
 * values come from HandEvaluator; both Omaha methods share BestOmaha, which picks the hands to
 * evaluate. The suit and queen of spades queries build their own values, where the smaller one
 * wins.
 */
#include "games/poker/table/CardSet.h"

#include "engine/platform/CountedAllocator.h"
#include "games/poker/table/Combination.h"
#include "games/poker/table/HandEvaluator.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace
{
// Rounds up to a multiple of kBlock: a multiple stays as it is, and one place more takes a whole
// further block.
int RoundUpToBlock(int places)
{
    return (places + CardSet::kBlock - 1) / CardSet::kBlock * CardSet::kBlock;
}

bool Better(HandValue value, HandValue best, const HandSwitches& switches)
{
    return switches.high ? value > best : value < best;
}

// Ace-low positions: the ace 0, the deuce 1 up to the king 12; -1 for wild, semi-wild and no card.
int AceLowPosition(CardByte card)
{
    const int rank = card.GetRank();
    if (rank > CardByte::Ace)
        return -1;
    return rank == CardByte::Ace ? 0 : rank + 1;
}
} // namespace

CardSet::CardSet(const CardSet& other)
{
    if (other.count == 0)
        return;
    Reserve(RoundUpToBlock(other.count));
    // Without memory the copy stays an empty set.
    if (cards == nullptr)
        return;
    std::copy_n(other.cards, other.count, cards);
    count = other.count;
}

CardSet::CardSet(CardSet&& other) noexcept
    : cards(std::exchange(other.cards, nullptr)), count(std::exchange(other.count, 0)),
      capacity(std::exchange(other.capacity, 0))
{
}

CardSet& CardSet::operator=(const CardSet& other)
{
    // The move assignment swaps the fresh copy in, and the temporary's destructor then frees the
    // old storage.
    if (this != &other)
        *this = CardSet(other);
    return *this;
}

CardSet& CardSet::operator=(CardSet&& other) noexcept
{
    std::swap(cards, other.cards);
    std::swap(count, other.count);
    std::swap(capacity, other.capacity);
    return *this;
}

CardSet::~CardSet()
{
    CountedDelete(cards);
}

// New storage of the given size from the program's allocator, holding the cards so far; without
// memory (which the allocator has reported) the set keeps its old storage.
void CardSet::Reserve(int places)
{
    auto* grown = static_cast<CardByte*>(CountedNew(places * sizeof(CardByte)));
    if (grown == nullptr)
        return;
    // The allocator returns raw memory, so every place is first made a card object that holds no
    // card.
    std::uninitialized_fill_n(grown, places, CardByte());
    std::copy_n(cards, count, grown);
    CountedDelete(cards);
    cards = grown;
    capacity = static_cast<int16_t>(places);
}

void CardSet::Add(CardByte card)
{
    if (count == capacity)
    {
        if (count >= kMaxCount)
            return;
        Reserve(count + kBlock);
        // Still full means that Reserve got no memory; the card is dropped, as it is at kMaxCount.
        if (count == capacity)
            return;
    }
    cards[count++] = card;
}

void CardSet::AddAll(const CardSet& other)
{
    // Read through other each time: adding a set to itself may move its storage.
    const int added = other.count;
    for (int i = 0; i < added; ++i)
        Add(other.cards[i]);
}

CardSet CardSet::Concat(const CardSet& other) const
{
    CardSet joined(other);
    joined.AddAll(*this);
    return joined;
}

CardSet CardSet::Minus(const CardSet& other) const
{
    // Each card of other takes away at most one match, so two equal cards minus one of them leave
    // one.
    CardSet rest(*this);
    rest.RemoveAll(other);
    return rest;
}

void CardSet::RemoveAll(const CardSet& other)
{
    // The loop below would shorten the very list it walks, so a set minus itself is emptied at
    // once.
    if (&other == this)
    {
        std::fill_n(cards, count, CardByte());
        count = 0;
        return;
    }
    for (int i = 0; i < other.count; ++i)
        RemoveOne(other.cards[i]);
}

// The removed card's place takes the last card.
void CardSet::RemoveOne(CardByte card)
{
    CardByte* end = cards + count;
    CardByte* found = std::find(cards, end, card);
    if (found == end)
        return;
    *found = end[-1];
    end[-1] = CardByte();
    --count;
}

bool CardSet::Contains(CardByte card) const
{
    return std::find(cards, cards + count, card) != cards + count;
}

CardByte CardSet::At(int index) const
{
    return index >= 0 && index < count ? cards[index] : CardByte();
}

int16_t CardSet::MaxSuitCount() const
{
    std::array<int16_t, 4> perSuit{};
    // Suit nibbles 1 to 4 become places 0 to 3, clubs first and spades last.
    for (int i = 0; i < count; ++i)
        if (cards[i].IsSuited())
            ++perSuit[(cards[i].GetSuit() >> 4) - 1];
    return *std::max_element(perSuit.begin(), perSuit.end());
}

int16_t CardSet::CountStraightGaps() const
{
    std::array<bool, 15> present{};
    bool holdsAce = false;
    for (int i = 0; i < count; ++i)
    {
        present[cards[i].FaceHigh()] = true;
        if (cards[i].GetRank() == CardByte::Ace)
            present[1] = holdsAce = true;
    }
    auto gaps = [&present](int lowest, int highest)
    {
        int sum = 0;
        int previous = 0;
        for (int face = lowest; face <= highest; ++face)
        {
            if (!present[face])
                continue;
            if (previous != 0)
                sum += face - previous - 1;
            previous = face;
        }
        return sum;
    };
    // The ace is tried high and low: ace, 3, 4 has 9 gaps with the ace as 14 and 1 with it as 1,
    // so the result is 1. A gapless set that holds a real ace also reads 1, as ten to ace does.
    const int fewest = std::min(gaps(2, 14), gaps(1, 13));
    return static_cast<int16_t>(fewest == 0 && holdsAce ? 1 : fewest);
}

int16_t CardSet::LongestRun() const
{
    // Position 13 is the ace again, above the king.
    std::array<bool, 14> marked{};
    for (int i = 0; i < count; ++i)
    {
        const int position = AceLowPosition(cards[i]);
        if (position < 0)
            continue;
        marked[position] = true;
        if (position == 0)
            marked[13] = true;
    }
    int longest = 0;
    int run = 0;
    // Runs do not wrap around the ace: queen, king, ace, deuce marks 0, 1, 11, 12 and 13, whose
    // longest run is 3.
    for (bool mark : marked)
    {
        run = mark ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return static_cast<int16_t>(longest);
}

// Counts the cards at the position itself as well as those above it. The ace is position 0, so
// position 9 counts tens to kings and no aces.
bool CardSet::HasAtMostCardsAbove(int position, int limit) const
{
    int above = 0;
    for (int i = 0; i < count; ++i)
    {
        const int at = AceLowPosition(cards[i]);
        above += at >= 0 && at >= position;
    }
    return above <= limit;
}

HandValue CardSet::Evaluate(const HandSwitches& switches) const
{
    return HandEvaluator::Evaluate(cards, count, switches);
}

CardSet CardSet::BestFiveCards(const HandSwitches& switches) const
{
    if (count <= 5)
        return *this;
    std::array<CardByte, 5> best;
    HandEvaluator::BestOfFives(cards, count, switches, &best);
    CardSet result;
    for (CardByte card : best)
        result.Add(card);
    return result;
}

CardSet CardSet::BestOmahaCards(const CardSet& board, const HandSwitches& switches) const
{
    std::array<CardByte, 5> best;
    int bestSize = 0;
    BestOmaha(cards, count, board.cards, board.count, switches, best, bestSize);
    CardSet result;
    for (int i = 0; i < bestSize; ++i)
        result.Add(best[i]);
    return result;
}

// Tries each pair of hole cards with each three of the board, so 4 hole cards and 5 board cards
// give 6 * 10 = 60 hands. The winner's cards go to best, of which only the first bestSize places
// count.
HandValue CardSet::BestOmaha(const CardByte* hole, int holeCount, const CardByte* board,
                             int boardCount, const HandSwitches& switches,
                             std::array<CardByte, 5>& best, int& bestSize)
{
    std::array<CardByte, 5> hand;
    bestSize = 0;
    HandValue bestValue;
    auto consider = [&](int size)
    {
        const HandValue value = HandEvaluator::Evaluate(hand.data(), size, switches);
        // A size of 0 means that nothing has been tried yet, so the first hand is always taken;
        // later an equal value does not replace it.
        if (bestSize == 0 || Better(value, bestValue, switches))
        {
            bestValue = value;
            best = hand;
            bestSize = size;
        }
    };
    Combination holePair(std::min<int>(holeCount, HandEvaluator::kMaxCards), 2);
    while (holePair.Next())
    {
        hand[0] = hole[holePair.At(0)];
        hand[1] = hole[holePair.At(1)];
        // A board of up to three cards is used whole, so the hand has 2 cards before the board and
        // 5 with three on it.
        if (boardCount <= 3)
        {
            std::copy_n(board, boardCount, hand.begin() + 2);
            consider(2 + boardCount);
            continue;
        }
        Combination boardTriple(std::min<int>(boardCount, HandEvaluator::kMaxCards), 3);
        while (boardTriple.Next())
        {
            for (int i = 0; i < 3; ++i)
                hand[2 + i] = board[boardTriple.At(i)];
            consider(5);
        }
    }
    // If no pair could be tried, the value is that of an empty hand.
    return bestSize == 0 ? HandEvaluator::Evaluate(nullptr, 0, switches) : bestValue;
}

HandValue CardSet::EvaluateOmaha(const CardSet& board, const HandSwitches& switches) const
{
    std::array<CardByte, 5> best;
    int bestSize = 0;
    return BestOmaha(cards, count, board.cards, board.count, switches, best, bestSize);
}

HandValue CardSet::HighSpadeValue() const
{
    return SuitExtremeValue(CardByte::Spades, true);
}

HandValue CardSet::QueenOfSpadesValue() const
{
    return QueenOfSpadesValueOf(cards, count);
}

HandValue CardSet::QueenOfSpadesValueOf(const CardByte* cards, int count)
{
    // Found, the queen gives a value one above HighCard; otherwise the set gets the worst low.
    constexpr CardByte queenOfSpades = CardByte::Spades + CardByte::Queen;
    return std::find(cards, cards + count, queenOfSpades) != cards + count
               ? HandValue(HandValue::HighCard + 1, 0)
               : HandValue::WorstLow();
}

HandValue CardSet::SuitExtremeValue(uint8_t suit, bool highest) const
{
    return SuitExtremeValueOf(cards, count, suit, highest);
}

// The highest card reads 15 - face (the ace 1 up to the deuce 13), the lowest card reads its
// ace-low face, so that the smaller value always wins.
HandValue CardSet::SuitExtremeValueOf(const CardByte* cards, int count, uint8_t suit, bool highest)
{
    // 0 marks that no card of the suit was found, as real readings start at 1. With the king and
    // the nine, highest reads 2 and 6 and keeps 2, the king; lowest reads 13 and 9 and keeps 9.
    int best = 0;
    for (int i = 0; i < count; ++i)
    {
        if (!cards[i].IsSuited() || cards[i].GetSuit() != suit)
            continue;
        const int face = highest ? 15 - cards[i].FaceHigh() : cards[i].FaceLow();
        if (best == 0 || face < best)
            best = face;
    }
    if (best == 0)
        return HandValue::WorstLow();
    return HandValue(static_cast<uint8_t>(HandValue::HighCard + best), 0);
}
