/*
 * Runs the choice of the cards to pass: each click toggles a flag and moves a running count, and
 * OK closes the dialog only when that count is right.
 */
#include "games/poker/room/TrashPassDialog.h"

#include "engine/kel/ShowMessageBox.h"
#include "engine/platform/SystemMessageBox.h"

void TrashPassDialog::Build()
{
    SetPic(kPicture, 0);
    AddButtons(kOKHelp);
    SetHelpTopic(kHelpTopic);
    SetMessage("Pass 3 Cards", kTitleFont);
    row.Build(this);
}

void TrashPassDialog::Show()
{
    SetResult(kNoResult);
    passFlags.fill(0);
    passCount = 0;
    row.ShowCards();
    kelPlane::Show();
}

void TrashPassDialog::Press(int32_t button)
{
    if (button < 0 || button >= Row::kCards)
        return;
    const bool pass = passFlags[button] == 0;
    passFlags[button] = pass ? 1 : 0;
    // The count moves with each flag, so marking 4 cards and holding one again leaves 3, which
    // OnOK accepts.
    passCount = static_cast<int16_t>(passCount + (pass ? 1 : -1));
    row.Mark(button, pass ? "Pass" : "Hold", pass ? Row::kXView : 0);
}

void TrashPassDialog::OnOK()
{
    if (passCount != kToPass)
    {
        ShowMessageBox(this, "You need to select exactly 3 cards to pass.", "Pass 3 Cards", MB_OK);
        return;
    }
    ViewGroup::OnOK();
}
