/*
 * Tests CardSet's analysis for stud: low values, counts of the hands that unseen cards can still
 * make, and win, tie and loss counts against an opponent's hidden cards. Expected numbers come
 * from counting by hand, from the number of possible draws, or from trying every completion and
 * evaluating it. The mask of unseen cards is an input to almost all of these calls, and it has to
 * leave out the cards already dealt, or impossible hands would be counted.
 */
#include "games/poker/table/CardMask.h"
#include "games/poker/table/CardSet.h"
#include "tests/games/poker/PokerTestCards.h"

#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <vector>

namespace
{
// Starts from the full mask and takes out what has been seen; an empty set therefore yields the
// whole deck.
CardMask UnseenBy(const CardSet& seen)
{
    CardMask mask;
    mask.Fill();
    mask.RemoveCards(seen);
    return mask;
}

// The mask is taken by value because TakeNext() uses it up while the loop runs; the caller's copy
// stays intact.
std::vector<CardByte> CardsOf(CardMask mask)
{
    std::vector<CardByte> cards;
    for (CardByte card; mask.TakeNext(card);)
        cards.push_back(card);
    return cards;
}
} // namespace

TEST(StudAnalysis, LowValues)
{
    // The low skips the pair of kings and counts the ace as 1: 8 in the first number, then 6, 4,
    // 2, 1.
    EXPECT_EQ(Cards("8s 6d 4c 2h As Kd Kc").LowValue(), HandValue(0x18, 0x6421));
    EXPECT_EQ(Cards("As Ad 2c 2h 3s").LowValue().GetCategory(), HandValue::TwoPair);
    // A straight does not spoil a low: king to nine counts simply as king high, with D for the
    // king and C, B, A, 9 after it.
    EXPECT_EQ(Cards("Ks Qd Jc Th 9s").LowValue(), HandValue(0x1D, 0xCBA9));
}

TEST(StudAnalysis, CategoryCountsCoverEveryNextCard)
{
    CardSet::CategoryCounts outs;
    // All seven cards are dealt, so there is nothing left to draw and the one finished hand is
    // counted once.
    const CardSet seven = Cards("As Ad Ac Kh Kd 2c 3s");
    seven.AnalyzeStudHand(UnseenBy(seven), outs);
    EXPECT_EQ(std::accumulate(outs.begin(), outs.end(), 0), 1);
    EXPECT_EQ(outs[3], 1); // full house

    // Six cards leave 52 - 6 = 46 for the last one, and each is counted once, under the best hand
    // it makes.
    const CardSet six = Cards("9h 8h 7h 6h 2c 2d");
    six.AnalyzeStudHand(UnseenBy(six), outs);
    EXPECT_EQ(std::accumulate(outs.begin(), outs.end(), 0), 46);
    EXPECT_EQ(outs[1], 2); // the five and the ten of hearts
    EXPECT_EQ(outs[4], 7); // the other hearts
    EXPECT_EQ(outs[5], 6); // the other fives and tens
    // The deuce of hearts would also make three of a kind, but it is already counted among the
    // flushes.
    EXPECT_EQ(outs[6], 1); // the deuce of spades

    // From three cards the count covers two more, 49 * 48 / 2 = 1176 draws, which brings the hand
    // to five.
    const CardSet three = Cards("As Ad Kc");
    three.AnalyzeStudHand(UnseenBy(three), outs);
    EXPECT_EQ(std::accumulate(outs.begin(), outs.end(), 0), 49 * 48 / 2);
    three.AnalyzeFiveCardStudHand(UnseenBy(three), outs);
    EXPECT_EQ(std::accumulate(outs.begin(), outs.end(), 0), 49 * 48 / 2);
    const CardSet two = Cards("As Ad");
    two.AnalyzeFiveCardStudHand(UnseenBy(two), outs);
    EXPECT_EQ(std::accumulate(outs.begin(), outs.end(), 0), 50 * 49 * 48 / 6);
    // A pair in the hand rules out a straight flush, index 1; index 0 has to stay empty as well.
    EXPECT_EQ(outs[0] + outs[1], 0);
}

TEST(StudAnalysis, BestHandWithOneMore)
{
    const CardSet hand = Cards("9h 8h 7h 6h");
    // Both the five and the ten of hearts complete a straight flush. The ten gives the higher one,
    // hence the A in 0xCA.
    EXPECT_EQ(hand.BestHandWithOneMore(UnseenBy(hand)), HandValue(0xCA, 0));
    // A new mask is empty. With no card to add, the result is the lowest value, not that of the
    // four cards held.
    CardMask none;
    EXPECT_EQ(hand.BestHandWithOneMore(none), HandValue::LowestHigh());
}

// Every choice of the opponent's hidden cards, counted by brute force.
TEST(StudAnalysis, OutsEqualBruteForceOverHiddenCards)
{
    // The fixed seed makes a run repeatable. The generator lives outside the loop, so each pass
    // goes on to a different shuffle.
    std::mt19937 random(11);
    for (int hidden = 1; hidden <= 3; ++hidden)
    {
        std::vector<CardByte> deck = CardsOf(UnseenBy(CardSet()));
        std::shuffle(deck.begin(), deck.end(), random);
        CardSet mine;
        CardSet theirs;
        for (int i = 0; i < 5; ++i)
            mine.Add(deck[i]);
        // The opponent shows 4 - hidden cards, so every completion has four: three shown with one
        // hidden, or one shown with three hidden.
        for (int i = 5; i < 9 - hidden; ++i)
            theirs.Add(deck[i]);
        const CardMask unseen = UnseenBy(mine.Concat(theirs));
        const std::vector<CardByte> pool = CardsOf(unseen);
        const HandValue own = mine.Evaluate(HandSwitches::HighHand);
        const HandValue ownLow = mine.LowValue();
        std::array<uint32_t, 3> expected{};
        CardSet::SplitCounts expectedSplit{};
        ForEachCompletion(
            theirs, pool, 0, hidden,
            [&](const CardSet& full, const std::vector<int>&)
            {
                const HandValue high = full.Evaluate(HandSwitches::HighHand);
                // Column 0 means that the opponent has the better high hand, 1 a tie and 2 that
                // mine is better.
                const int column = high > own ? 0 : high == own ? 1 : 2;
                ++expected[column];
                const HandValue low = full.LowValue();
                // Lows compare the other way round, as the smaller value wins. The row is the low
                // result: an opponent who wins the low but loses the high is counted at 3 * 0 + 2
                // = 2.
                ++expectedSplit[3 * (low < ownLow ? 0 : low == ownLow ? 1 : 2) + column];
            });
        std::array<uint32_t, 3> counted{};
        mine.AnalyzeStudOuts(unseen, theirs, hidden, counted[0], counted[1], counted[2]);
        EXPECT_EQ(counted, expected) << hidden;
        CardSet::SplitCounts split;
        mine.AnalyzeStudHiLo(unseen, theirs, hidden, split);
        EXPECT_EQ(split, expectedSplit) << hidden;
    }
}

TEST(StudAnalysis, LowOutsByTopFace)
{
    CardSet::LowCounts outs;
    const CardSet made = Cards("5s 4d 3c 2h As Kd");
    made.CountLowOuts(UnseenBy(made), outs);
    // Five high is already made, so each of the 46 possible last cards leaves it at index 0.
    EXPECT_EQ(outs[0], 46);
    const CardSet none = Cards("Ks Kd Qc Qh Js Jd Tc");
    none.CountLowOuts(UnseenBy(none), outs);
    // Seven cards with only four different ranks hold no five-card low; that single outcome is
    // counted at index 9.
    EXPECT_EQ(outs[9], 1);
    const CardSet four = Cards("7s 6d 3c 2h");
    four.CountUnseenLowOuts(outs);
    // No mask is passed here: the count covers each pair from the 48 cards outside the hand, 1128
    // in all.
    EXPECT_EQ(std::accumulate(outs.begin(), outs.end(), 0), 48 * 47 / 2);
    // Five high would need an ace, a four and a five beside the three and the deuce, and two more
    // cards cannot bring all of them.
    EXPECT_EQ(outs[0], 0); // the seven stays in every five-card low
    EXPECT_GT(outs[2], 0); // seven high
}

TEST(StudAnalysis, SplitRulesCompareTheRightCards)
{
    CardSet::SplitCounts outs;
    // The opponent's wild card is the queen of spades for the high spade: it beats my jack.
    const CardSet mine = Cards("Js 2d 3c 4h 8c");
    const CardSet theirs = Cards("W 5d 6c 7h");
    CardMask one;
    // With one card in the mask there is one completion, so a row of three counts adds up to 1 or
    // 0. Adding up the row checks who wins the split half, whatever the high hands do.
    one.AddCard(CardByte::Hearts + CardByte::Deuce);
    mine.AnalyzeStudHighSpade(one, theirs, 1, outs);
    EXPECT_EQ(outs[0] + outs[1] + outs[2], 1u);

    // The queen of spades in the opponent's hidden card wins that half.
    CardMask queen;
    queen.AddCard(CardByte::Spades + CardByte::Queen);
    mine.AnalyzeStudQueenOfSpades(queen, Cards("5d 6c 7h"), 1, outs);
    EXPECT_EQ(outs[0] + outs[1] + outs[2], 1u);

    // In the hole rule only the face-down cards count: my face-down jack against an added ace.
    CardMask ace;
    ace.AddCard(CardByte::Spades + CardByte::Ace);
    mine.AnalyzeStudHighSpadeInHole(ace, Cards("Js"), Cards("Ks 6c 7h"), 1, outs);
    EXPECT_EQ(outs[0] + outs[1] + outs[2], 1u);
    // The jack of spades is now among my open cards only, and the ace still wins the half for the
    // opponent.
    mine.AnalyzeStudHighSpadeInHole(ace, Cards("2d"), Cards("Ks 6c 7h"), 1, outs);
    EXPECT_EQ(outs[0] + outs[1] + outs[2], 1u);
    CardMask low;
    low.AddCard(CardByte::Spades + CardByte::Three);
    mine.AnalyzeStudHighSpadeInHole(low, Cards("Js"), Cards("Ks 6c 7h"), 1, outs);
    // Indexes 6 to 8 are the row in which my side wins the split half: the face-down jack beats
    // the added three.
    EXPECT_EQ(outs[6] + outs[7] + outs[8], 1u); // the king of spades face up does not count
}
