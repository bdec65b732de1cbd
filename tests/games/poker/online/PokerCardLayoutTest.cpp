/*
 * Checks the order in which a hand's cards are sorted and where each card is placed, at which
 * drawing priority and whether face up. Card bytes hold the suit in the high half and the rank in
 * the low half, with 0 for the deuce and 0xC for the ace.
 */
#include "games/poker/online/PokerCardLayout.h"

#include <array>
#include <gtest/gtest.h>

namespace
{
TEST(PokerCardLayoutTest, SortingWithAndWithoutAceLow)
{
    // The nine of clubs, the deuce of hearts, the ace of spades and the deuce of clubs.
    const std::array<uint8_t, 4> dealt = {0x17, 0x30, 0x4C, 0x10};
    std::array<uint8_t, 4> high = dealt;
    PokerCardLayout::Sort(high, false);
    EXPECT_EQ(high, (std::array<uint8_t, 4>{0x10, 0x30, 0x17, 0x4C}));
    std::array<uint8_t, 4> low = dealt;
    // With the ace low the order runs downward: the nine, the deuce of hearts before the deuce of
    // clubs, and the ace last as the lowest card.
    PokerCardLayout::Sort(low, true);
    EXPECT_EQ(low, (std::array<uint8_t, 4>{0x17, 0x30, 0x10, 0x4C}));
}

TEST(PokerCardLayoutTest, StudHoleCardsStayDownUntilShown)
{
    for (int32_t i = 0; i < 7; ++i)
    {
        // The first two cards and the seventh are dealt down. Showing the hand turns them up and
        // gives them the hole marker, which the four open cards do not get.
        const bool hole = i == 0 || i == 1 || i == 6;
        const PokerCardLayout::Place down = PokerCardLayout::Stud(i, 7, 100, 50, false);
        EXPECT_EQ(down.face, !hole) << i;
        EXPECT_FALSE(down.holeMarker) << i;
        EXPECT_EQ(down.x, 100 + 13 * i);
        EXPECT_EQ(down.y, 50);
        EXPECT_EQ(down.priority, i + 97);
        const PokerCardLayout::Place shown = PokerCardLayout::Stud(i, 7, 100, 50, true);
        EXPECT_TRUE(shown.face) << i;
        EXPECT_EQ(shown.holeMarker, hole) << i;
    }
}

TEST(PokerCardLayoutTest, HoldemBoardCardsLieInTheSharedRow)
{
    const PokerCardLayout::Place hole = PokerCardLayout::Holdem(1, 5, 300, 60, false);
    EXPECT_EQ(hole.x, 313);
    EXPECT_EQ(hole.y, 60);
    EXPECT_FALSE(hole.face);
    EXPECT_TRUE(PokerCardLayout::Holdem(1, 5, 300, 60, true).face);
    // Card 4 belongs to the board, so the seat's own position of 300, 60 plays no part and the
    // card is face up although the hand is not shown.
    const PokerCardLayout::Place board = PokerCardLayout::Holdem(4, 5, 300, 60, false);
    EXPECT_EQ(board.x, 179 + 52);
    EXPECT_EQ(board.y, 201);
    EXPECT_TRUE(board.face);
    EXPECT_EQ(board.priority, 103);
}
} // namespace
