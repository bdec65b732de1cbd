/*
 * Builds and shows the small dialog that holds the round for review, with a button and, off-line,
 * a check box. Open calls Build first, and Build makes a child only if there is none yet, so the
 * dialog can be opened again. The tick is read through DontAskAgain when the button is pressed.
 */
#include "games/roulette/RoulContinueDialog.h"

#include "casino/online/ORVO.h"
#include "engine/kel/kelCheckBox.h"
#include "games/roulette/RoulContinueButton.h"
#include "games/roulette/RoulDialogButton.h"

#include <utility>

namespace
{
constexpr int32_t kCheckBoxView = 1001;
constexpr int32_t kEnter = 13;
} // namespace

RoulContinueDialog::~RoulContinueDialog()
{
    delete std::exchange(button, nullptr);
    delete std::exchange(checkBox, nullptr);
}

void RoulContinueDialog::Build()
{
    SetMessage("Finished Reviewing", 32);
    SetTitleHeight(20);
    if (!button)
    {
        button = MakeRoulDialogButton<RoulContinueButton>(this);
        button->SetLabel("Continue");
        button->MoveTo(38, 37);
        button->SetHotKey(kEnter);
    }
    // On-line the options are fixed for the session, so there is no choice to offer.
    if (!checkBox && !TheORVOCore)
    {
        checkBox = new kelCheckBox(0);
        checkBox->SetPlane(this);
        checkBox->SetLabelFonts(37, -1, -1);
        checkBox->SetView(kCheckBoxView);
        checkBox->SetLabelGap(20);
        checkBox->InitButton(0, 0);
        checkBox->SetLabel("Don't ask me again");
        checkBox->MoveTo(15, 69);
        checkBox->SetPriority(1);
    }
}

void RoulContinueDialog::Open()
{
    SetPic(kPicture, 0);
    Build();
    // Centring fits the message to the dialog's width; then the dialog goes to its place.
    Center(0, 0);
    MoveTo(35, 341);
    Show();
    button->Show();
    if (checkBox)
    {
        // A tick left from an earlier opening must not count again.
        checkBox->Uncheck();
        checkBox->Show();
    }
}

bool RoulContinueDialog::DontAskAgain() const
{
    return checkBox && checkBox->IsChecked();
}
