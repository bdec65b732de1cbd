/*
 * Checks card counting on plain numbers, with no shoe or cards built. The static division of the
 * running count by the half-decks left is tried by itself first; then one BjCount takes values
 * card by card, is told the size of the shoe, and is emptied and used again.
 */
#include "games/blackjack/BjCount.h"

#include <gtest/gtest.h>

TEST(BjCount, TheTrueCountIsPerHalfDeckLeftRoundedHalfAwayFromZero)
{
    const struct
    {
        int running;
        int counted;
        int cards;
        int trueCount;
    } cases[] = {
        {1, 0, 52, 1},                     // 1 / 2 half-decks: a half rounds up
        {-1, 0, 52, -1},                   // and down
        {8, 104, 312, 1},                  // 8 / 8
        {6, 0, 312, 1},                    // 0.5
        {-6, 0, 312, -1},  {5, 0, 312, 0}, // 0.42
        {18, 0, 312, 2},                   // 1.5
        {-18, 0, 312, -2},                 // -1.5
        {5, 45, 52, 19},                   // 5 / 0.27: the half-decks are not whole
        {1, 50, 52, 4},                    // the divisor stops at a quarter
        {-1, 51, 52, -4},  {5, 52, 52, 0}, // every card seen
        {9, 312, 312, 0},  {3, 110, 104, 0}, {4, 20, 100, 3}, // 100 cards make one deck: 4 / 1.23
    };
    for (const auto& c : cases)
        EXPECT_EQ(BjCount::TrueCount(c.running, c.counted, c.cards), c.trueCount)
            << c.running << " " << c.counted << " " << c.cards;
}

TEST(BjCount, LowCardsCountUpHighCardsDownAndAcesAreKept)
{
    BjCount count;
    for (int value : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11})
        count.CountCard(value);
    EXPECT_EQ(count.GetCardsCounted(), 11);
    EXPECT_EQ(count.GetRunningCount(), 5 - 3);
    EXPECT_EQ(count.GetAcesSeen(), 2);
    count.Recompute(52);
    EXPECT_EQ(count.GetTrueCount(), 1); // 2 / (2 - 11 / 26)

    count.Reset();
    // The flag says whether the card's value may enter the count. The 5 gives +1 and the ace
    // passed with true gives -1, so the running count is 0; the other ace only adds to the three
    // cards counted, and with its value the sum would be -1.
    count.CountCardInPlay(5, true);
    count.CountCardInPlay(11, false);
    count.CountCardInPlay(11, true);
    EXPECT_EQ(count.GetCardsCounted(), 3);
    EXPECT_EQ(count.GetRunningCount(), 0);
    EXPECT_EQ(count.GetAcesSeen(), 1);
}
