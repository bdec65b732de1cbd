/*
 * Shows the make-play dialog for two different turns and checks the amount, the state of the raise
 * button and the fold answer. The turn given to Show decides what is visible and usable, while the
 * two numbers after it are handed back as the smallest and largest bet.
 */
#include "games/poker/online/WEXMakePlayDialog.h"

#include "engine/kel/kelText.h"
#include "games/poker/online/WEXMakePlayButton.h"
#include "tests/games/poker/PokerTableFixture.h"

#include <memory>

namespace
{
class WEXMakePlayDialogTest : public poker_table::PokerTableTest
{
protected:
    void SetUp() override
    {
        PokerTableTest::SetUp();
        dialog = std::make_unique<WEXMakePlayDialog>();
        dialog->CreateControls();
    }

    // The dialog is released first, as it was created on top of the fixture's table.
    void TearDown() override
    {
        dialog.reset();
        PokerTableTest::TearDown();
    }

    std::unique_ptr<WEXMakePlayDialog> dialog;
};

TEST_F(WEXMakePlayDialogTest, TheTurnDecidesTheButtonsAndTheAmountShown)
{
    // The call of 2000 is more than the bankroll of 1500, so the amount shown is cut to 1500.
    // Calling would take all the money, and the raise button is disabled even though the turn
    // allows a raise.
    MakePlayLayout::Turn facing{.bankroll = 1500,
                                .toCall = 2000,
                                .raiseAllowed = true,
                                .raiseFloorCheck = -1,
                                .minimumBet = 50};
    dialog->Show(facing, 50, 100);
    EXPECT_EQ(dialog->GetResult(), 0);
    EXPECT_STREQ(dialog->GetAmountCaption()->GetText(), "$1,500");
    EXPECT_STREQ(dialog->GetBankrollCaption()->GetText(), "$1,500");
    EXPECT_TRUE(dialog->GetAmountCaption()->IsVisible());
    EXPECT_EQ(dialog->GetRaiseButton()->GetLook(), kelButton::kLookDisabled);
    EXPECT_EQ(dialog->GetBetMinimum(), 50);
    EXPECT_EQ(dialog->GetBetMaximum(), 100);

    // With nothing to call there is no amount to show, and the caption is hidden. The raise button
    // works here because the player has money and may open.
    MakePlayLayout::Turn open{.bankroll = 1500, .mayCheck = true, .minimumBet = 50};
    dialog->Show(open, 50, 100);
    EXPECT_FALSE(dialog->GetAmountCaption()->IsVisible());
    EXPECT_NE(dialog->GetRaiseButton()->GetLook(), kelButton::kLookDisabled);

    // An answer also closes the dialog, so the result has to be readable while it is hidden.
    dialog->GetFoldButton()->DoAction(0);
    EXPECT_EQ(dialog->GetResult(), WEXMakePlayDialog::kAnswerFold);
    EXPECT_TRUE(dialog->IsHidden());
}
} // namespace
