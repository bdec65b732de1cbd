#pragma once

#include "games/poker/table/CardByte.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/HandValue.h"

#include <cstdint>

// A growable list of cards in order of addition, with the set operations, counting operations and
// the hand evaluator that all poker code uses. Storage grows in blocks of 7 cards; spare places
// hold no card (0xFF).
class CardSet
{
public:
    static constexpr int kBlock = 7;
    // The largest count a 16-bit count holds, itself a whole number of blocks.
    static constexpr int kMaxCount = 32767;

    CardSet() = default;
    CardSet(const CardSet& other);
    CardSet(CardSet&& other) noexcept;
    CardSet& operator=(const CardSet& other);
    CardSet& operator=(CardSet&& other) noexcept;
    ~CardSet();

    void Assign(const CardSet& other) { *this = other; }
    // Appends a card; a set already at kMaxCount, or one that cannot get storage, stays as it is.
    void Add(CardByte card);
    void AddAll(const CardSet& other);
    // The other set's cards followed by this set's.
    CardSet Concat(const CardSet& other) const;
    // A copy without one card equal to each card of the other set.
    CardSet Minus(const CardSet& other) const;
    void RemoveAll(const CardSet& other);
    bool Contains(CardByte card) const;

    int16_t Count() const { return count; }
    int16_t Capacity() const { return capacity; }
    // The card at index 0 to Count() - 1; no card outside that range.
    CardByte At(int index) const;
    // The storage, Capacity() places; null when the set has none.
    const CardByte* Data() const { return cards; }

    // The most cards of one of the four suits; wild and semi-wild cards have no suit.
    int16_t MaxSuitCount() const;
    // How far the ranks are from a straight: the fewer missing faces inside the span of the ranks
    // with the ace high or low; 1 instead of 0 when an ace closes one end.
    int16_t CountStraightGaps() const;
    // The longest run of consecutive ranks, the ace low and high.
    int16_t LongestRun() const;
    // At most limit cards at or above position (ace 0, deuce 1 ... king 12) in ace-low order.
    bool HasAtMostCardsAbove(int position, int limit) const;

    // The value of the best hand the set makes.
    HandValue Evaluate(const HandSwitches& switches) const;
    // The five cards of the best hand; a set of five or fewer cards is copied whole.
    CardSet BestFiveCards(const HandSwitches& switches) const;
    // The best hand of exactly two of these hole cards and three board cards (the whole board
    // when it holds three cards or fewer).
    CardSet BestOmahaCards(const CardSet& board, const HandSwitches& switches) const;
    HandValue EvaluateOmaha(const CardSet& board, const HandSwitches& switches) const;

    // Split-pot values, low values: the smallest value wins the half.
    HandValue HighSpadeValue() const;
    HandValue QueenOfSpadesValue() const;
    HandValue SuitExtremeValue(uint8_t suit, bool highest) const;

private:
    void Reserve(int places);
    void RemoveOne(CardByte card);

    CardByte* cards = nullptr;
    int16_t count = 0;
    int16_t capacity = 0;
};
