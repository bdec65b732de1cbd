#pragma once

#include "games/poker/table/CardByte.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/HandValue.h"

#include <array>
#include <cstdint>

class CardMask;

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

    // Hold'em and the board. The set is the hole cards; unseen cards are the deck less the hole
    // and the board, walked in CardMask order.
    using Counts3 = std::array<uint32_t, 3>;
    // Class 1 to 6 of two hole cards.
    int16_t StartingHandClass() const;
    static int16_t StartingHandClass(CardByte first, CardByte second);
    // Losses, ties and wins against every opponent pair (only pairs of one starting class when
    // classFilter is above 0).
    void AnalyzeHoldemHand(CardSet board, uint32_t& losses, uint32_t& ties, uint32_t& wins,
                           int16_t classFilter) const;
    void AnalyzeHoldemDraws(CardSet board, uint32_t& bigImprovements, uint32_t& improvements,
                            uint32_t& sameClassImprovements, uint32_t& noImprovement) const;
    bool StraightFlushPossible(bool atLeast) const;
    // Board code 0 to 70 of a board of 3, 4 or 5 cards, 0 for any other size.
    int16_t ClassifyBoard() const;
    int16_t CincinnatiHandClass() const;
    int16_t CrissCrossHandClass() const { return CincinnatiHandClass(); }
    int16_t CountLowRanks() const;
    HandValue BestPossibleLow() const;

    // Stud. Counters by category: 5 of a Kind, Straight Flush, 4 of a Kind, Full House, Flush,
    // Straight, 3 of a Kind, Two Pair, Pair, anything else.
    using CategoryCounts = std::array<uint16_t, 10>;
    // From the opponent's side: split value better / equal / worse, each with its high hand
    // above / equal / below the own one.
    using SplitCounts = std::array<uint32_t, 9>;
    // By the top face 5 to 13 of the own low, then no low.
    using LowCounts = std::array<uint16_t, 10>;
    HandValue LowValue() const;
    void AnalyzeStudHand(CardMask unseen, CategoryCounts& outs) const;
    void AnalyzeFiveCardStudHand(CardMask unseen, CategoryCounts& outs) const;
    HandValue BestHandWithOneMore(CardMask unseen) const;
    void AnalyzeStudOuts(CardMask unseen, CardSet opponent, int hidden, uint32_t& losses,
                         uint32_t& ties, uint32_t& wins) const;
    void CountLowOuts(CardMask unseen, LowCounts& outs) const;
    void AnalyzeStudHiLo(CardMask unseen, CardSet opponent, int hidden, SplitCounts& outs) const;
    void AnalyzeStudHighSpade(CardMask unseen, CardSet opponent, int hidden,
                              SplitCounts& outs) const;
    void AnalyzeStudQueenOfSpades(CardMask unseen, CardSet opponent, int hidden,
                                  SplitCounts& outs) const;
    void AnalyzeStudHighSpadeInHole(CardMask unseen, CardSet faceDown, CardSet opponent, int hidden,
                                    SplitCounts& outs) const;

    // Draw, lowball and Pass the Trash, on five cards (seven to pass) in the seat's order.
    using DiscardFlags = std::array<uint32_t, 5>;
    static constexpr uint16_t kLargestDraw = 0xFFFF;
    int16_t DrawHandClass() const;
    int16_t DrawingHandClass() const;
    int16_t LowballHandClass() const;
    int16_t LowballSecondCardClass() const;
    int16_t LowballThirdCardClass() const;
    int16_t LowballFourthCardClass() const;
    void ChooseDrawDiscards(int16_t handClass, DiscardFlags& flags, uint16_t drawCount) const;
    void ChooseLowballDiscards(int16_t keepClass, DiscardFlags& flags) const;
    void AnalyzeTrashHand(std::array<int, 3>& positions, CardSet& passed, CardSet& kept) const;

    // Omaha and Criss Cross. The set is the hole cards.
    using StartFeatures = std::array<uint16_t, 9>;
    using HiLoStartFeatures = std::array<uint16_t, 12>;
    using DrawCounts = std::array<uint32_t, 15>;
    using LowDrawCounts = std::array<uint32_t, 4>;
    using CrissCrossCounts = std::array<uint32_t, 6>;
    HandValue OmahaLowValue(const CardSet& board) const;
    void AnalyzeOmahaHand(CardSet board, uint32_t& losses, uint32_t& ties, uint32_t& wins,
                          bool high) const;
    void AnalyzeOmahaStart(StartFeatures& outs) const;
    void AnalyzeOmahaHiLoStart(HiLoStartFeatures& outs) const;
    void AnalyzeOmahaDraws(CardSet board, DrawCounts& outs) const;
    void AnalyzeOmahaHiLoDraws(CardSet board, LowDrawCounts& lowOuts, DrawCounts& outs) const;
    void CountStraightCombos8(uint32_t& ways, int16_t& largestSuit) const;
    void CountStraightCombos7(uint32_t& ways, int16_t& largestSuit) const;
    void CountUnseenLowOuts(LowCounts& outs) const;
    void AnalyzeCrissCrossHand(HandValue firstLow, HandValue secondLow, CardSet lineOne,
                               CardSet lineTwo, CrissCrossCounts& outs) const;

    // The array forms the analysis runs in its loops, on cards kept on the stack.
    static HandValue LowValueOf(const CardByte* cards, int count);
    static HandValue SuitExtremeValueOf(const CardByte* cards, int count, uint8_t suit,
                                        bool highest);
    static HandValue QueenOfSpadesValueOf(const CardByte* cards, int count);
    // The best hand of exactly two hole cards and three board cards, its cards in best.
    static HandValue BestOmaha(const CardByte* hole, int holeCount, const CardByte* board,
                               int boardCount, const HandSwitches& switches,
                               std::array<CardByte, 5>& best, int& bestSize);
    static HandValue OmahaLowValueOf(const CardByte* hole, int holeCount, const CardByte* board,
                                     int boardCount);

private:
    void Reserve(int places);
    void RemoveOne(CardByte card);
    void CountStraightCombos(int total, uint32_t& ways, int16_t& largestSuit) const;

    CardByte* cards = nullptr;
    int16_t count = 0;
    int16_t capacity = 0;
};

// The part of the 1,326 two-card hands of a deck that falls in a starting-hand class; 0 for a
// number that is no class.
double ImproveChance(int16_t handClass);
