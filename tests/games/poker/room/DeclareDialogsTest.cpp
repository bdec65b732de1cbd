/*
 * Drives the two high-low declaration dialogs by keys, clicks and direct button presses, and
 * compares the selection, the marks and the result after each step. A choice only moves the
 * selection and the marks; the result stays empty until OK or Help. The Criss Cross test shows one
 * dialog four times and its steps depend on their order, because a selection carries over to the
 * next showing. The Pass the Trash dialog starts from High at both of its showings.
 */
#include "games/poker/room/GroupViewHelpButton.h"
#include "games/poker/room/GroupViewOKButton.h"
#include "games/poker/room/PokerDeclareHiLoDialog.h"
#include "games/poker/room/PokerSimpleDeclareHiLoDialog.h"
#include "tests/games/poker/room/PokerRoomFixture.h"

namespace
{
using namespace poker_room;
using Declare = PokerDeclareHiLoDialog;

constexpr int32_t kCrissCross = 21;
constexpr int32_t kPassTheTrash = 22;
constexpr int32_t kSelectedCel = 2;

class DeclareDialogsTest : public PokerRoomTest
{
protected:
    // The mark is read from the picture the button displays, so a selection that changed without
    // redrawing its button would fail here.
    bool Selected(const kelButton& button) { return button.GetCel() == kSelectedCel; }

    // The distance counts from the button's left edge, so a large one lands on the caption to its
    // right, which must pick the choice as well.
    void ClickBeside(kelPlane* plane, const kelButton& button, int32_t dx)
    {
        ClickAt(plane, button.GetRect().left + dx, button.GetRect().top + 3);
    }
};

TEST_F(DeclareDialogsTest, CrissCrossDeclaresTheLinesItsModeAllows)
{
    EnterRoom(kCrissCross);
    Declare dialog;
    dialog.PlaceAt(295, 130);
    dialog.Build();
    dialog.Hide();

    // Confirmed unpressed at its first showing, it declares High.
    dialog.Show(Declare::kEitherLine);
    Type(13);
    EXPECT_EQ(dialog.GetResult(), ViewGroup::kResultOK);
    EXPECT_TRUE(dialog.IsHidden());
    EXPECT_EQ(dialog.GetSelection(), Declare::kHigh);

    // The new showing clears the result of the OK before it but keeps High selected, which is why
    // the refused R below still finds High.
    dialog.Show(Declare::kFirstLineOnly);
    EXPECT_EQ(dialog.GetResult(), ViewGroup::kNoResult);
    EXPECT_FALSE(dialog.GetButton(Declare::kBothSecondLine)->IsEnabled());
    EXPECT_FALSE(dialog.GetLineButton(2)->IsEnabled());
    EXPECT_EQ(dialog.GetLineButton(1)->GetCel(), 1);
    EXPECT_EQ(dialog.GetLineButton(2)->GetCel(), 0);
    Type('R');
    EXPECT_EQ(dialog.GetSelection(), Declare::kHigh) << "line 2 is not offered";
    Type('P');
    EXPECT_EQ(dialog.GetSelection(), Declare::kBoth);
    EXPECT_EQ(dialog.GetLine(), 1);
    EXPECT_TRUE(Selected(*dialog.GetButton(Declare::kBothFirstLine)));
    EXPECT_FALSE(Selected(*dialog.GetButton(Declare::kHigh)));
    EXPECT_EQ(dialog.GetResult(), ViewGroup::kNoResult) << "a choice is no answer";

    // Mode 2: Both plays line 2, and the carried-over Both shows it.
    dialog.Show(Declare::kSecondLineOnly);
    EXPECT_EQ(dialog.GetLine(), 2);
    EXPECT_TRUE(Selected(*dialog.GetButton(Declare::kBothSecondLine)));
    EXPECT_FALSE(Selected(*dialog.GetButton(Declare::kBothFirstLine)));
    ClickBeside(&dialog, *dialog.GetButton(Declare::kLow), 40);
    EXPECT_EQ(dialog.GetSelection(), Declare::kLow) << "a click on the caption";
    EXPECT_FALSE(Selected(*dialog.GetButton(Declare::kBothSecondLine)));
    ClickBeside(&dialog, *dialog.GetButton(Declare::kBoth), 70);
    EXPECT_EQ(dialog.GetSelection(), Declare::kBoth);
    EXPECT_EQ(dialog.GetLine(), 2);

    // Either line: a click on the first board line picks Both on it.
    dialog.Show(Declare::kEitherLine);
    ClickBeside(&dialog, *dialog.GetLineButton(1), 60);
    EXPECT_EQ(dialog.GetLine(), 1);
    EXPECT_TRUE(Selected(*dialog.GetButton(Declare::kBoth)));
    EXPECT_TRUE(Selected(*dialog.GetButton(Declare::kBothFirstLine)));
    Type('h');
    EXPECT_EQ(dialog.GetSelection(), Declare::kHigh);
    // Help reports a result yet leaves the dialog open, so OK can still follow and replace that
    // result.
    dialog.GetHelpButton()->Act(false);
    EXPECT_EQ(dialog.GetResult(), ViewGroup::kResultHelp);
    EXPECT_TRUE(dialog.IsShown());
    dialog.GetOKButton()->Act(false);
    EXPECT_EQ(dialog.GetResult(), ViewGroup::kResultOK);
    Type('L');
    EXPECT_EQ(dialog.GetSelection(), Declare::kHigh) << "hidden, it hears no key";
}

TEST_F(DeclareDialogsTest, PassTheTrashOpensOnHigh)
{
    EnterRoom(kPassTheTrash);
    PokerSimpleDeclareHiLoDialog dialog;
    dialog.PlaceAt(250, 210);
    dialog.Build();
    dialog.Hide();
    dialog.Show();
    EXPECT_EQ(dialog.GetSelection(), PokerSimpleDeclareHiLoDialog::kHigh);
    ClickBeside(&dialog, *dialog.GetButton(PokerSimpleDeclareHiLoDialog::kLow), 45);
    EXPECT_EQ(dialog.GetSelection(), PokerSimpleDeclareHiLoDialog::kLow);
    EXPECT_TRUE(Selected(*dialog.GetButton(PokerSimpleDeclareHiLoDialog::kLow)));
    EXPECT_FALSE(Selected(*dialog.GetButton(PokerSimpleDeclareHiLoDialog::kHigh)));
    Type(' ');
    EXPECT_EQ(dialog.GetResult(), ViewGroup::kResultOK);
    EXPECT_EQ(dialog.GetSelection(), PokerSimpleDeclareHiLoDialog::kLow) << "kept for the flow";
    // Showing the dialog again puts Low back to High and clears the result, so whoever needs the
    // declaration must read it before the next showing.
    dialog.Show();
    EXPECT_EQ(dialog.GetSelection(), PokerSimpleDeclareHiLoDialog::kHigh);
    EXPECT_EQ(dialog.GetResult(), ViewGroup::kNoResult);
}
} // namespace
