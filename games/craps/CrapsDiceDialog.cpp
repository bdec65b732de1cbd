/*
 * Lays out a dialog of six dice, a button and, off-line, a check box, all owned here. Build
 * creates only the parts that are still null, so it can be repeated. The dialog does not handle
 * picks itself: a clicked die hides itself and tells the game, and ShowAll brings all six back for
 * the next choice.
 */
#include "games/craps/CrapsDiceDialog.h"

#include "casino/online/ORVO.h"
#include "engine/kel/kelCheckBox.h"
#include "games/craps/CrapsDialogDice.h"
#include "games/craps/CrapsDiceButton.h"
#include "games/craps/CrapsDontAskBox.h"

#include <utility>

namespace
{
constexpr int32_t kMessageFont = 32;
constexpr int32_t kButtonView = 1003;
constexpr int32_t kLabelFonts[3] = {35, 36, 51};
constexpr int32_t kButtonX = 170;
constexpr int32_t kButtonY = 215;
constexpr int32_t kPartPriority = 1;
constexpr uint8_t kEnter = 13;
constexpr int32_t kCheckBoxX = 15;
constexpr int32_t kCheckBoxY = 215;
} // namespace

CrapsDiceDialog::CrapsDiceDialog() : kelDialogBox(0, false) {}

CrapsDiceDialog::~CrapsDiceDialog()
{
    delete std::exchange(button, nullptr);
    for (CrapsDialogDice*& die : dice)
        delete std::exchange(die, nullptr);
    delete std::exchange(checkBox, nullptr);
}

CrapsDialogDice* CrapsDiceDialog::GetDie(int32_t die) const
{
    // An index outside 0 to 5 gives null, and so does a valid one before Build has run.
    return die >= 0 && die < kDice ? dice[die] : nullptr;
}

void CrapsDiceDialog::Build()
{
    SetPic(kPicture, 0);
    SetMessage("Select a pair of dice", kMessageFont);
    if (!button)
    {
        button = new CrapsDiceButton;
        button->SetPlane(this);
        button->SetLabelFonts(kLabelFonts[0], kLabelFonts[1], kLabelFonts[2]);
        button->SetView(kButtonView);
        button->SetLabel("Ok");
        button->InitButton(0, 0);
        button->SetPriority(kPartPriority);
        button->SetHotKey(kEnter);
        button->MoveTo(kButtonX, kButtonY);
    }
    // Each die stands where its cel's offset puts it.
    for (int32_t die = 0; die < kDice; ++die)
        if (!dice[die])
        {
            dice[die] = new CrapsDialogDice;
            dice[die]->SetPlane(this);
            dice[die]->SetView(kDiceView);
            // The six dice share one view and differ by cel, 0 to 5, which also sets their places,
            // since all of them are initialised at 0, 0.
            dice[die]->SetCel(die);
            dice[die]->InitAt(0, 0, kPartPriority);
        }
    if (!checkBox && !TheORVOCore)
        checkBox = new CrapsDontAskBox(this, kCheckBoxX, kCheckBoxY);
}

void CrapsDiceDialog::ShowAll()
{
    Show();
    if (button)
        button->Show();
    for (CrapsDialogDice* die : dice)
        if (die)
            die->Show();
    if (checkBox)
    {
        // An earlier tick does not survive a new showing, so the caller reads it before then.
        checkBox->Uncheck();
        checkBox->Show();
    }
}

bool CrapsDiceDialog::IsDontAskChecked() const
{
    return checkBox && checkBox->IsChecked();
}
