/*
 * Checks the Omaha analysis of a CardSet, along with straight counting and the Criss Cross
 * comparison. Some tests recount by brute force over a shuffled deck whose first cards are the
 * hand and the next ones the board. Others rely on totals: a group of counters that sorts every
 * possible deal must add up to a binomial coefficient, whatever the cards are. Known hands then
 * pin down single counters. Most results come back in arrays filled by the call, and their slots
 * form fixed groups that the sums follow.
 */
#include "games/poker/table/CardMask.h"
#include "games/poker/table/CardSet.h"
#include "tests/games/poker/PokerTestCards.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <vector>

namespace
{
std::vector<CardByte> Deck()
{
    std::vector<CardByte> deck;
    for (int number = 0; number < 52; ++number)
        deck.push_back(CardByte::FromCardNumber(number));
    return deck;
}

CardSet Take(const std::vector<CardByte>& deck, int from, int size)
{
    CardSet set;
    for (int i = from; i < from + size; ++i)
        set.Add(deck[i]);
    return set;
}

// Adds the slots from from up to but not including to. The 64-bit zero sets the type of the
// running total, so it is not held in 32 bits.
template <size_t N> uint64_t Sum(const std::array<uint32_t, N>& outs, int from, int to)
{
    return std::accumulate(outs.begin() + from, outs.begin() + to, uint64_t{0});
}

// The number of ways to pick k of n cards; k = 0 gives 1, which a complete board relies on.
uint64_t Choose(int n, int k)
{
    uint64_t result = 1;
    // Multiplying before dividing keeps every step whole, as each intermediate result is itself a
    // binomial coefficient: 43, 903, 12341, 123410 for Choose(43, 4).
    for (int i = 0; i < k; ++i)
        result = result * (n - i) / (i + 1);
    return result;
}
} // namespace

TEST(OmahaAnalysis, LowValues)
{
    const CardSet hole = Cards("As 2d Kc Kh");
    EXPECT_EQ(hole.OmahaLowValue(Cards("3s 4d 5c Qh Js")), HandValue(0x15, 0x4321));
    // The board has only two ranks of eight or lower, and a low needs three board cards. First
    // byte 0x19 stands for no low.
    EXPECT_EQ(hole.OmahaLowValue(Cards("3s 4d Qc Jh Ts")), HandValue(0x19, 0));
    // Hand and board share ace, deuce and three, so only four different low ranks exist and a
    // fifth card would pair.
    EXPECT_EQ(Cards("As 2d 3c 4h").OmahaLowValue(Cards("As 2d 3c Kh Ks")), HandValue(0x19, 0));
}

// The low an Omaha hand makes with exactly two hole and three board cards, eight or better.
TEST(OmahaAnalysis, LowValueEqualsTheBestQualifyingLowOfTwoAndThree)
{
    std::mt19937 random(5);
    std::vector<CardByte> deck = Deck();
    // A qualifying low has a first byte of at most 0x18, so this value sorts directly behind the
    // worst of them.
    const HandValue noLow(0x19, 0);
    for (int round = 0; round < 3000; ++round)
    {
        std::shuffle(deck.begin(), deck.end(), random);
        const CardSet hole = Take(deck, 0, 4);
        const CardSet board = Take(deck, 4, 5);
        HandValue best = hole.EvaluateOmaha(board, HandSwitches::AceToFiveLow);
        // A best low that holds a pair or tops out above eight does not qualify, and OmahaLowValue
        // reports it as no low.
        if (best.GetCategory() != HandValue::HighCard || best.GetTopRank() > 8)
            best = noLow;
        // A mismatch ends the test at once, and the message gives the round, which the fixed seed
        // lets a rerun reach again.
        ASSERT_EQ(hole.OmahaLowValue(board), best) << round;
    }
}

TEST(OmahaAnalysis, HandCountsEqualBruteForceOverOpponentPairs)
{
    std::mt19937 random(3);
    std::vector<CardByte> deck = Deck();
    for (bool high : {true, false})
    {
        std::shuffle(deck.begin(), deck.end(), random);
        const CardSet hole = Take(deck, 0, 4);
        const CardSet board = Take(deck, 4, 4);
        const HandSwitches& switches = high ? HandSwitches::HighHand : HandSwitches::AceToFiveLow;
        const HandValue noLow(0x19, 0);
        HandValue mine = hole.EvaluateOmaha(board, switches);
        // A nine-high or worse low exceeds noLow, so the minimum turns it into no low. Without
        // this, two hands that both fail to qualify could count as a win or a loss instead of a
        // tie.
        if (!high)
            mine = std::min(mine, noLow);
        std::array<uint32_t, 3> expected{};
        // Indexes 0 to 7 are the four hole and four board cards, which leaves 44 cards and 946
        // opponent pairs.
        for (int a = 8; a < 52; ++a)
            for (int b = a + 1; b < 52; ++b)
            {
                CardSet pair;
                pair.Add(deck[a]);
                pair.Add(deck[b]);
                const HandValue theirs = high ? pair.EvaluateOmaha(board, switches)
                                              : std::min(pair.OmahaLowValue(board), noLow);
                // Low values run the other way: the smaller one is the better hand.
                const bool better = high ? theirs > mine : theirs < mine;
                ++expected[better ? 0 : theirs == mine ? 1 : 2];
            }
        std::array<uint32_t, 3> counted{};
        hole.AnalyzeOmahaHand(board, counted[0], counted[1], counted[2], high);
        EXPECT_EQ(counted, expected) << high;
    }
    // Neither side has a low: every pair ties.
    uint32_t losses, ties, wins;
    Cards("Ks Kd Qc Qh").AnalyzeOmahaHand(Cards("9s Td Jc"), losses, ties, wins, false);
    EXPECT_EQ(ties, 45u * 44u / 2);
}

TEST(OmahaAnalysis, StartFeatures)
{
    CardSet::StartFeatures outs;
    Cards("As Ah Ks Qs").AnalyzeOmahaStart(outs);
    EXPECT_EQ(outs[1], 0);
    EXPECT_EQ(outs[2], 14);
    EXPECT_EQ(outs[3], 0);
    EXPECT_EQ(outs[4], 14);
    EXPECT_EQ(outs[5], 13);
    EXPECT_EQ(outs[6], 1); // three spades
    EXPECT_EQ(outs[7], 14);
    EXPECT_EQ(outs[8], 0);
    // The array is reused, so slot 6 has to be written back from 1 to 0. Three spades set it in
    // the hand before, while three nines and a deuce have at most two cards of a suit.
    Cards("9s 9h 9d 2h").AnalyzeOmahaStart(outs);
    EXPECT_EQ(outs[1], 1);
    EXPECT_EQ(outs[6], 0);
    EXPECT_EQ(outs[7], 9); // the two hearts
    EXPECT_EQ(outs[8], 0);
    Cards("9s 8h 2d 2c").AnalyzeOmahaStart(outs);
    EXPECT_GT(outs[0], 0);

    CardSet::HiLoStartFeatures low;
    Cards("As Kd Qc Jh").AnalyzeOmahaHiLoStart(low);
    EXPECT_EQ(low[9], 0);
    EXPECT_EQ(low[10], 0);
    Cards("As 3d 3c 7h").AnalyzeOmahaHiLoStart(low);
    EXPECT_EQ(low[9], 3);
    EXPECT_EQ(low[10], 1);
    EXPECT_EQ(low[11], 3);
}

// Each group of draw outs sorts every runout once: the rank groups by weight and the flush
// group by cards, so each sums to the number of ways the board can be completed.
TEST(OmahaAnalysis, DrawGroupsCoverEveryRunout)
{
    std::mt19937 random(9);
    std::vector<CardByte> deck = Deck();
    for (int boardSize : {3, 4, 5})
    {
        std::shuffle(deck.begin(), deck.end(), random);
        const CardSet hole = Take(deck, 0, 4);
        const CardSet board = Take(deck, 4, boardSize);
        CardSet::DrawCounts outs;
        CardSet::LowDrawCounts low;
        hole.AnalyzeOmahaHiLoDraws(board, low, outs);
        // Four hole cards and the board are gone from the deck: a board of three leaves C(45, 2) =
        // 990 runouts, a board of four leaves 44, and a full board leaves exactly one.
        const uint64_t runouts = Choose(48 - boardSize, 5 - boardSize);
        // Slots 0 to 2, 3 to 6, 7 to 10 and 11 to 14 are separate groups, and each must account
        // for all runouts on its own.
        EXPECT_EQ(Sum(outs, 0, 3), runouts) << boardSize;
        EXPECT_EQ(Sum(outs, 3, 7), runouts) << boardSize;
        EXPECT_EQ(Sum(outs, 7, 11), runouts) << boardSize;
        EXPECT_EQ(Sum(outs, 11, 15), runouts) << boardSize;
        EXPECT_EQ(Sum(low, 0, 4), runouts) << boardSize;
    }
}

TEST(OmahaAnalysis, DrawOutsOfKnownBoards)
{
    // These boards are complete, so there is a single runout and each group holds one 1, in the
    // slot that describes the hand.
    CardSet::DrawCounts outs;
    // The nut flush in the hole on a flush board, the nut straight, four nines.
    Cards("As 2s 9d 9c").AnalyzeOmahaDraws(Cards("Ks 7s 4s 9h 9s"), outs);
    EXPECT_EQ(outs[8], 1u);
    EXPECT_EQ(outs[1], 1u);
    Cards("Ts 6d Kc Kd").AnalyzeOmahaDraws(Cards("9s 8h 7c 2d 2c"), outs);
    // The ten and six join 9-8-7, while an opponent with jack and ten would make the jack-high
    // straight.
    EXPECT_EQ(outs[13], 1u); // a ten-high straight where jack-high is the best
    EXPECT_EQ(outs[7], 1u);  // no flush possible
    EXPECT_EQ(outs[6], 1u);  // a full house is possible on the paired board, none made
    Cards("Ks Ts 2d 3c").AnalyzeOmahaDraws(Cards("Qs Js 9c 5s 4d"), outs);
    EXPECT_EQ(outs[9], 1u); // a flush without the ace
    Cards("Ks 2d 3c 4c").AnalyzeOmahaDraws(Cards("Qs Js 9c 5s 4d"), outs);
    // The board supplies three spades, but an Omaha flush needs two from the hole.
    EXPECT_EQ(outs[10], 1u); // one spade in the hole
    // King and ten would join Q-J-9; this hand has the king without a ten.
    EXPECT_EQ(outs[14], 1u); // a king-high straight is possible, none made
}

TEST(OmahaAnalysis, StraightCombosEqualBruteForce)
{
    uint32_t ways = 0;
    int16_t largest = 0;
    Cards("9s 8d 7c 6h 2s 2d").CountStraightCombos7(ways, largest);
    // Only a fifth consecutive rank helps: four tens above 9-8-7-6 or four fives below.
    EXPECT_EQ(ways, 8u);
    EXPECT_EQ(largest, 2);

    std::mt19937 random(13);
    std::vector<CardByte> deck = Deck();
    for (int size = 4; size <= 6; ++size)
    {
        std::shuffle(deck.begin(), deck.end(), random);
        const CardSet set = Take(deck, 0, size);
        // The brute force fills the set up to eight cards, so sets of 4, 5 and 6 cards get 4, 3
        // and 2 more.
        const int k = 8 - size;
        uint32_t expected = 0;
        ForEachCompletion(set, deck, size, k,
                          [&](const CardSet& all, const std::vector<int>& pick)
                          {
                              // Skips completions whose added cards share a rank;
                              // CountStraightCombos8 counts only additions of different ranks. An
                              // added card may still pair one already in the set.
                              for (int i = 0; i < k; ++i)
                                  for (int j = i + 1; j < k; ++j)
                                      if (deck[pick[i]].GetRank() == deck[pick[j]].GetRank())
                                          return;
                              expected += all.LongestRun() >= 5;
                          });
        set.CountStraightCombos8(ways, largest);
        EXPECT_EQ(ways, expected) << size;
        // Guards against an empty check: two zero counts would be equal without showing anything.
        EXPECT_GT(expected, 0u);
    }
}

// The weights of the opponent's four-card shapes add up to every four cards left.
TEST(OmahaAnalysis, CrissCrossCountsCoverEveryOpponentHand)
{
    const CardSet mine = Cards("As 2d 7c Kh");
    const CardSet one = Cards("3s 4d 8c");
    const CardSet two = Cards("5s Jd");
    CardSet::CrissCrossCounts outs;
    // The two values to beat are handed in rather than worked out from the cards: an 8-7-4-3-A
    // low, and no low at all.
    const HandValue first(0x18, 0x7431);
    const HandValue second(0x1E, 0);
    mine.AnalyzeCrissCrossHand(first, second, one, two, outs);
    // Nine cards are known, four held and five on the two boards, so the opponent has C(43, 4) =
    // 123410 hands. Slots 0 to 2 and 3 to 5 each have to cover all of them.
    const uint64_t hands = Choose(52 - 9, 4);
    EXPECT_EQ(Sum(outs, 0, 3), hands);
    EXPECT_EQ(Sum(outs, 3, 6), hands);
    EXPECT_GT(outs[0], 0u);
    EXPECT_EQ(outs[5], 0u); // nothing is worse than no low
}
