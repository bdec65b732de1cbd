/*
 * Drives the draw dialog through its card buttons and checks the pictures, the hold and discard
 * captions, the marks and the answer. Buttons are numbered against the order of the cards: button
 * 4 is on the left and shows card 0. Code that turns clicks into discards therefore has to go
 * through Marks().ByCard().
 */
#include "games/poker/online/WEXDiscardDialog.h"

#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "games/poker/online/WEXDiscardButton.h"
#include "games/poker/online/WEXPokerOKButton.h"
#include "tests/games/poker/PokerTableFixture.h"

#include <memory>

namespace
{
class WEXDiscardDialogTest : public poker_table::PokerTableTest
{
protected:
    void SetUp() override
    {
        PokerTableTest::SetUp();
        dialog = std::make_unique<WEXDiscardDialog>();
        dialog->CreateControls();
    }

    // The dialog is destroyed while the fixture's table is still up.
    void TearDown() override
    {
        dialog.reset();
        PokerTableTest::TearDown();
    }

    void Click(int32_t button) { dialog->GetCardButton(button)->DoAction(0); }

    std::unique_ptr<WEXDiscardDialog> dialog;
};

TEST_F(WEXDiscardDialogTest, TheLeftmostButtonShowsTheFirstCard)
{
    // The ace of spades first, the deuce of clubs last.
    dialog->Show({0x4C, 0x40, 0x4B, 0x1C, 0x10}, 5);
    // Button 4 has the first card, 0x4C, whose face is cel 0, and button 0 has the last, 0x10,
    // with cel 14.
    EXPECT_EQ(dialog->GetCardButton(4)->GetCel(), 0);
    EXPECT_EQ(dialog->GetCardButton(0)->GetCel(), 14);
    EXPECT_LT(dialog->GetCardButton(4)->GetX(), dialog->GetCardButton(0)->GetX());
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_STREQ(dialog->GetCaption(i)->GetText(), "Hold");
}

TEST_F(WEXDiscardDialogTest, MarkingCardsAndTakingTheDraw)
{
    dialog->Show({0x4C, 0x40, 0x4B, 0x1C, 0x10}, 5);
    Click(4);
    EXPECT_STREQ(dialog->GetCaption(4)->GetText(), "Discard");
    EXPECT_TRUE(dialog->GetMarker(4)->IsVisible());
    // A click answers with the button number plus one, so that button 0 can be told from no
    // answer.
    EXPECT_EQ(dialog->GetResult(), 5);
    Click(3);
    Click(2);
    // A fourth card is refused outright: the answer stays the last click's.
    Click(1);
    EXPECT_EQ(dialog->GetResult(), 3);
    EXPECT_STREQ(dialog->GetCaption(1)->GetText(), "Hold");
    // A second click on a marked card takes the mark off again and still counts as a click, hence
    // the result 4.
    Click(3);
    EXPECT_STREQ(dialog->GetCaption(3)->GetText(), "Hold");
    EXPECT_FALSE(dialog->GetMarker(3)->IsVisible());
    EXPECT_EQ(dialog->GetResult(), 4);
    // Buttons 4 and 2 are still marked. Counted from the other end, they are cards 0 and 2.
    EXPECT_EQ(dialog->Marks().ByCard(), (std::array<bool, 5>{true, false, true, false, false}));

    dialog->GetOKButtonOfDraw()->DoAction(0);
    EXPECT_EQ(dialog->GetResult(), WEXDiscardDialog::kAnswerOK);
    EXPECT_TRUE(dialog->IsHidden());

    // A new draw starts with every card held again.
    dialog->Show({0x4C, 0x40, 0x4B, 0x1C, 0x10}, 3);
    EXPECT_EQ(dialog->Marks().Count(), 0);
    EXPECT_FALSE(dialog->GetMarker(4)->IsVisible());
}
} // namespace
