/*
 * Builds and shows a small panel with one button and, off-line, a check box, both owned here and
 * deleted with the dialog. Build makes a part only while its pointer is null, so calling it again
 * adds no second copy. The other methods cope with a part that was not made.
 */
#include "games/craps/CrapsContinueDialog.h"

#include "casino/online/ORVO.h"
#include "games/craps/CrapsContinueButton.h"
#include "games/craps/CrapsDontAskBox.h"

#include <utility>

namespace
{
constexpr int32_t kMessageFont = 32;
constexpr int32_t kTitleHeight = 20;
constexpr int32_t kButtonView = 1003;
constexpr int32_t kLabelFonts[3] = {35, 36, -1};
constexpr int32_t kButtonX = 38;
constexpr int32_t kButtonY = 37;
constexpr int32_t kPartPriority = 1;
constexpr uint8_t kEnter = 13;
constexpr int32_t kCheckBoxX = 15;
constexpr int32_t kCheckBoxY = 69;
} // namespace

CrapsContinueDialog::CrapsContinueDialog() : kelDialogBox(0, false) {}

CrapsContinueDialog::~CrapsContinueDialog()
{
    delete std::exchange(button, nullptr);
    delete std::exchange(checkBox, nullptr);
}

void CrapsContinueDialog::Build()
{
    SetPic(kPicture, 0);
    SetMessage("Finished Reviewing", kMessageFont);
    SetTitleHeight(kTitleHeight);
    if (!button)
    {
        button = new CrapsContinueButton;
        button->SetPlane(this);
        button->SetLabelFonts(kLabelFonts[0], kLabelFonts[1], kLabelFonts[2]);
        button->SetView(kButtonView);
        button->SetLabel("Continue");
        button->InitButton(0, 0);
        button->SetPriority(kPartPriority);
        button->SetLookCels(4, 5, 6, 7);
        button->SetHotKey(kEnter);
        button->MoveTo(kButtonX, kButtonY);
    }
    // On-line the box is left null, which makes IsDontAskChecked answer false.
    if (!checkBox && !TheORVOCore)
    {
        checkBox = new CrapsDontAskBox(this, kCheckBoxX, kCheckBoxY);
    }
}

void CrapsContinueDialog::ShowAll()
{
    Show();
    if (button)
        button->Show();
    if (checkBox)
    {
        // The tick is cleared at each showing, so it has to be read before the next ShowAll.
        checkBox->Uncheck();
        checkBox->Show();
    }
}

void CrapsContinueDialog::HideAll()
{
    if (button)
    {
        button->Hide();
        // Look 0 is restored here so that the next showing does not start with the look of the
        // last press.
        button->SetLook(0);
    }
    Hide();
}

bool CrapsContinueDialog::IsDontAskChecked() const
{
    return checkBox && checkBox->IsChecked();
}
