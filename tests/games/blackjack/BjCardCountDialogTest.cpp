/*
 * Builds the count dialog on rules read from a game block, checks its place and its four lines,
 * then closes it through its cancel button. Closing hides the dialog and clears the card-count
 * option both in the rules and in the block they were read from.
 */
#include "games/blackjack/BjCardCountDialog.h"

#include "casino/files/GameBlock.h"
#include "engine/kel/kelText.h"
#include "games/blackjack/BjCardCountCancelButton.h"
#include "games/blackjack/BjCount.h"
#include "games/blackjack/BjRules.h"
#include "tests/casino/GameFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
class BjCardCountDialogTest : public test_support::GameTest
{
};
} // namespace

TEST_F(BjCardCountDialogTest, ShowsTheCountAndItsCloseButtonTurnsTheOptionOffForGood)
{
    GameBlock& block = *game->GetGameBlock(GameBlock::kBlackjack, 0);
    // Set before ReadBlock, since the rules take the option from the block.
    block.SetByte(BjRules::kCardCountByte, 1);
    BjRules rules;
    rules.ReadBlock(block);
    ASSERT_EQ(rules.cardCount, 1);

    BjCardCountDialog dialog;
    dialog.Build(&rules);
    dialog.Build(&rules); // the parts are made once
    EXPECT_EQ(dialog.GetLeft(), 380);
    EXPECT_EQ(dialog.GetTop(), 5);
    // The ace counts -1, the 3 and the 4 +1 each, so the running count is 1. A 104-card shoe has 8
    // aces, which leaves 7.
    BjCount count;
    count.CountCard(11);
    count.CountCard(3);
    count.CountCard(4);
    count.Recompute(104);
    dialog.UpdateTexts(count, 104);
    dialog.ShowAll();
    EXPECT_TRUE(dialog.IsShown());
    const char* expected[] = {"Running Count: 1", "True Count: 0", "Deck: Neutral",
                              "Aces: Neutral (7 left)"};
    for (int line = 0; line < 4; ++line)
    {
        ASSERT_NE(dialog.GetLine(line), nullptr);
        EXPECT_EQ(std::string(dialog.GetLine(line)->GetText()), expected[line]);
        EXPECT_TRUE(dialog.GetLine(line)->IsVisible());
    }
    EXPECT_EQ(dialog.GetLine(1)->GetY(), 46);

    dialog.GetCancelButton()->DoAction(0);
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(rules.cardCount, 0);
    EXPECT_EQ(block.GetByte(BjRules::kCardCountByte), 0);
}
