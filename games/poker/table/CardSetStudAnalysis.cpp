/*
 * Counts stud outcomes by dealing out choices of unseen cards, either to the own hand or to an
 * opponent. A HandBuffer starts with the known cards, the walk over the unseen cards writes each
 * choice into its tail, and the callback values the whole and raises one counter. The caller
 * passes the unseen cards as a mask and must leave out the cards it knows. Split-pot games share
 * one routine and differ only in the function that values the other half of the pot.
 */
#include "games/poker/table/CardMask.h"
#include "games/poker/table/CardSet.h"
#include "games/poker/table/FaceCount.h"
#include "games/poker/table/HandBuffer.h"
#include "games/poker/table/UnseenCards.h"

#include <algorithm>
#include <array>
#include <bit>

namespace
{
// The category counter of a high value, in the order of CardSet::CategoryCounts.
int CategoryIndex(HandValue value)
{
    // CategoryCounts depends on this order, strongest first; a high card and any category not
    // named here fall into 9.
    switch (value.GetCategory())
    {
        case HandValue::FiveOfAKind:
            return 0;
        case HandValue::StraightFlush:
            return 1;
        case HandValue::FourOfAKind:
            return 2;
        case HandValue::FullHouse:
            return 3;
        case HandValue::Flush:
            return 4;
        case HandValue::Straight:
            return 5;
        case HandValue::ThreeOfAKind:
            return 6;
        case HandValue::TwoPair:
            return 7;
        case HandValue::Pair:
            return 8;
        default:
            return 9;
    }
}

// How many unseen cards complete the own hand: `complete` cards or more need none, and each card
// fewer needs one more, up to `most`.
int CardsToCome(int held, int complete, int most)
{
    // With 7 to complete and at most 2 to come, five held cards need 2, four are also held to 2,
    // and seven or more need 0.
    return std::clamp(complete - held, 0, most);
}

void CountCategories(const CardSet& own, CardMask unseen, int cardsToCome,
                     CardSet::CategoryCounts& outs)
{
    outs.fill(0);
    // Tail() is where the choice is written and High(cardsToCome) reads it back with the held
    // cards, so both must use the same number of cards.
    HandBuffer hand(own);
    UnseenCards(unseen).ForEachChoice(cardsToCome, hand.Tail(),
                                      [&] { ++outs[CategoryIndex(hand.High(cardsToCome))]; });
}

// Seen from the own hand: 0 is a loss, 1 a tie and 2 a win. AnalyzeStudOuts and CountSplits use
// the result as an index, so the order must stay.
int Compare(HandValue theirs, HandValue mine)
{
    return theirs > mine ? 0 : theirs == mine ? 1 : 2;
}

// The opponent is completed with each choice of `hidden` unseen cards; split(cards, count, added)
// gives a split value (smaller is better) of the whole hand or of the added cards.
template <typename Split>
void CountSplits(HandValue mineHigh, HandValue mineSplit, CardMask unseen, const CardSet& opponent,
                 int hidden, CardSet::SplitCounts& outs, Split split)
{
    outs.fill(0);
    HandBuffer theirs(opponent);
    const int k = std::clamp(hidden, 0, 3);
    CardByte* added = theirs.Tail();
    UnseenCards(unseen).ForEachChoice(
        k, added,
        [&]
        {
            const HandValue theirSplit = split(theirs.Data(), theirs.Count() + k, added, k);
            // The row is the split result and the column the high result, both as loss, tie, win.
            // An opponent who wins the split but loses the high lands in 3 * 0 + 2 = 2.
            const int row = theirSplit < mineSplit ? 0 : theirSplit == mineSplit ? 1 : 2;
            ++outs[3 * row + Compare(theirs.High(k), mineHigh)];
        });
}

// The high spade with the first wild card read as the queen of spades.
HandValue HighSpadeWildAsQueen(const CardByte* cards, int count)
{
    // Works on a copy because the queen replaces the wild card in place and the caller's cards
    // must stay unchanged. Further wild cards are left as they are.
    std::array<CardByte, HandBuffer::kMaxCards> copy;
    const int size = std::min<int>(count, HandBuffer::kMaxCards);
    std::copy_n(cards, size, copy.begin());
    const auto wild = std::find(copy.begin(), copy.begin() + size, CardByte(CardByte::Wild));
    if (wild != copy.begin() + size)
        *wild = CardByte::Spades + CardByte::Queen;
    return CardSet::SuitExtremeValueOf(copy.data(), size, CardByte::Spades, true);
}
} // namespace

HandValue CardSet::LowValue() const
{
    return LowValueOf(cards, count);
}

HandValue CardSet::LowValueOf(const CardByte* cards, int count)
{
    // Pairs share a bit, so five set bits mean a low without a pair can be made. A 2 2 4 6 9 K
    // gives 9-6-4-2-1.
    uint16_t faces = 0;
    for (int i = 0; i < count; ++i)
        if (cards[i].GetRank() != CardByte::NoRank)
            faces |= static_cast<uint16_t>(1u << cards[i].FaceLow());
    // With fewer than five different faces a pair can't be avoided, so the evaluator ranks the
    // cards instead.
    if (FaceCount(faces) < 5)
        return HandEvaluator::Evaluate(cards, count, HandSwitches::AceToFiveLow);
    std::array<uint8_t, 5> lowest{};
    for (int i = 0; i < 5; ++i, faces &= faces - 1)
        lowest[i] = static_cast<uint8_t>(std::countr_zero(faces));
    // Straights and flushes don't count against the low. The category is HighCard, by which
    // CountLowOuts recognizes a made low.
    HandValue value;
    return value.Set(HandValue::HighCard, lowest[4], lowest[3], lowest[2], lowest[1], lowest[0]);
}

void CardSet::AnalyzeStudHand(CardMask unseen, CategoryCounts& outs) const
{
    CountCategories(*this, unseen, CardsToCome(count, 7, 2), outs);
}

void CardSet::AnalyzeFiveCardStudHand(CardMask unseen, CategoryCounts& outs) const
{
    CountCategories(*this, unseen, CardsToCome(count, 5, 3), outs);
}

// Looks for the strongest hand that a single unseen card can give, not for how many cards give it.
HandValue CardSet::BestHandWithOneMore(CardMask unseen) const
{
    HandValue best = HandValue::LowestHigh();
    HandBuffer hand(*this);
    UnseenCards(unseen).ForEachChoice(1, hand.Tail(), [&] { best = std::max(best, hand.High(1)); });
    return best;
}

void CardSet::AnalyzeStudOuts(CardMask unseen, CardSet opponent, int hidden, uint32_t& losses,
                              uint32_t& ties, uint32_t& wins) const
{
    losses = ties = wins = 0;
    // The own hand takes no more cards, so its value is fixed before the walk; only the opponent's
    // changes.
    const HandValue mine = Evaluate(HandSwitches::HighHand);
    HandBuffer theirs(opponent);
    const int k = std::clamp(hidden, 0, 3);
    // The order must match the results of Compare, which index this array.
    std::array<uint32_t*, 3> counters = {&losses, &ties, &wins};
    UnseenCards(unseen).ForEachChoice(k, theirs.Tail(),
                                      [&] { ++*counters[Compare(theirs.High(k), mine)]; });
}

void CardSet::CountLowOuts(CardMask unseen, LowCounts& outs) const
{
    outs.fill(0);
    HandBuffer hand(*this);
    const int k = CardsToCome(count, 7, 2);
    UnseenCards(unseen).ForEachChoice(k, hand.Tail(),
                                      [&]
                                      {
                                          const HandValue low =
                                              LowValueOf(hand.Data(), hand.Count() + k);
                                          // Any other category means that the best low still holds
                                          // a pair or worse.
                                          const bool made =
                                              low.GetCategory() == HandValue::HighCard;
                                          // Sorts made lows by their highest face: 5 goes to
                                          // counter 0, 8 to 3 and the king, 13, to 8. Counter 9
                                          // collects hands without a made low.
                                          ++outs[made ? std::clamp(low.GetTopRank() - 5, 0, 8) : 9];
                                      });
}

void CardSet::AnalyzeStudHiLo(CardMask unseen, CardSet opponent, int hidden,
                              SplitCounts& outs) const
{
    // The split value covers all the opponent's cards, shown and added, so the callback ignores
    // the last two arguments.
    CountSplits(Evaluate(HandSwitches::HighHand), LowValue(), unseen, opponent, hidden, outs,
                [](const CardByte* all, int count, const CardByte*, int)
                { return LowValueOf(all, count); });
}

void CardSet::AnalyzeStudHighSpade(CardMask unseen, CardSet opponent, int hidden,
                                   SplitCounts& outs) const
{
    // Both sides are valued by the same function, so a wild card reads as the queen of spades for
    // either player.
    CountSplits(Evaluate(HandSwitches::HighHand), HighSpadeWildAsQueen(cards, count), unseen,
                opponent, hidden, outs,
                [](const CardByte* all, int count, const CardByte*, int)
                { return HighSpadeWildAsQueen(all, count); });
}

void CardSet::AnalyzeStudQueenOfSpades(CardMask unseen, CardSet opponent, int hidden,
                                       SplitCounts& outs) const
{
    CountSplits(Evaluate(HandSwitches::HighHand), QueenOfSpadesValue(), unseen, opponent, hidden,
                outs,
                [](const CardByte* all, int count, const CardByte*, int)
                { return QueenOfSpadesValueOf(all, count); });
}

void CardSet::AnalyzeStudHighSpadeInHole(CardMask unseen, CardSet faceDown, CardSet opponent,
                                         int hidden, SplitCounts& outs) const
{
    // Only face-down cards compete for the spade: the own ones come in faceDown, and for the
    // opponent just the added cards are valued. The opponent set should therefore hold the shown
    // cards only, with hidden as the number face down. The high hand still uses all cards on both
    // sides.
    CountSplits(Evaluate(HandSwitches::HighHand), faceDown.HighSpadeValue(), unseen, opponent,
                hidden, outs,
                [](const CardByte*, int, const CardByte* added, int k)
                { return SuitExtremeValueOf(added, k, CardByte::Spades, true); });
}
