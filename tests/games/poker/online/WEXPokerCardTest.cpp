/*
 * Checks how a card byte becomes a picture and when the picture changes. The card holds the byte,
 * the sprite made from it works out the face cel, and the cel on show moves only with ShowFace or
 * ShowBack.
 */
#include "games/poker/online/WEXPokerCard.h"

#include "engine/kel/kelEvent.h"
#include "games/poker/online/WEXPokerCardActor.h"
#include "tests/games/poker/PokerTableFixture.h"

#include <gtest/gtest.h>

namespace
{
// The table's card picture, with all 54 cels.
using WEXPokerCardTest = poker_table::PokerTableTest;

TEST(WEXPokerCardCelTest, FaceCelsRunFromTheAceOfEachSuitsRow)
{
    struct Case
    {
        uint8_t card;
        int32_t cel;
    };
    // The rows go spades, clubs, diamonds, hearts, with 13 cels each and the ace in front. So
    // 0x3B, rank 11 in the fourth row, is 39 + 1 + 11 = 51. Rank 13 in 0x1D does not exist and
    // gives cel 53, as does 0xFF.
    const Case cases[] = {{0x4C, 0},  {0x40, 1},  {0x4B, 12}, {0x1C, 13}, {0x10, 14},
                          {0x2C, 26}, {0x3B, 51}, {0x0C, 0},  {0xFF, 53}, {0x1D, 53}};
    for (const Case& c : cases)
        EXPECT_EQ(WEXPokerCardActor::FaceCel(c.card), c.cel) << std::hex << int{c.card};
}

TEST_F(WEXPokerCardTest, ANewByteReachesThePictureOnlyAtTheNextShowFace)
{
    WEXPokerCard card(CardByte::Ace, CardByte::Spades);
    EXPECT_EQ(card.GetCardByte(), 0x4C);
    WEXPokerCardActor& sprite = card.MakeSprite();
    EXPECT_FALSE(sprite.IsFaceUp());
    sprite.ShowBack(1);
    EXPECT_EQ(sprite.GetCel(), WEXPokerCardActor::kBackCel);
    sprite.ShowFace();
    EXPECT_EQ(sprite.GetCel(), 0);
    // The face cel follows the new byte at once, but the sprite goes on showing cel 0 until it is
    // turned up again.
    card.SetCardByte(0x3B);
    EXPECT_EQ(sprite.GetFaceCel(), 51);
    EXPECT_EQ(sprite.GetCel(), 0);
    EXPECT_TRUE(sprite.IsFaceUp());
    sprite.ShowFace();
    EXPECT_EQ(sprite.GetCel(), 51);
    // The suit keeps its place in the high half of the byte: 0x30, not 3.
    EXPECT_EQ(card.GetSuit().Value(), 0x30);
    EXPECT_EQ(card.GetRank().Value(), 0x0B);
}

TEST_F(WEXPokerCardTest, CardsCompareWholeBytesAndTheirSpritesClaimNoClick)
{
    WEXPokerCard empty;
    WEXPokerCard other;
    EXPECT_TRUE(empty.Equals(other));
    other.SetCardByte(0x10);
    EXPECT_FALSE(empty.Equals(other));
    kelEvent click;
    click.claimed = 0;
    // The sprite hands back the claimed value it was given, 0 or 1, so it neither takes a click
    // nor releases one.
    EXPECT_EQ(other.MakeSprite().HandleEvent(click), 0);
    click.claimed = 1;
    EXPECT_EQ(other.MakeSprite().HandleEvent(click), 1);
}
} // namespace
