/*
 * Sets up and shows the table's single dialog, which serves both the low-hand question and the
 * pause between rounds. Build must run before ShowAll, since it creates the button and check box
 * that ShowAll uses unchecked. Build may run again for another kind: the title changes while the
 * two controls are kept.
 */
#include "games/paigow/PaigowDoneDialog.h"

#include "casino/room/Game.h"
#include "engine/kel/kelCheckBox.h"
#include "engine/kel/kelGame.h"
#include "engine/kel/kelSound.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowDonePlaying.h"
#include "games/paigow/PaigowORVO.h"

#include <utility>

namespace
{
// The on-line table calls the player back with it.
constexpr int32_t kOnlineSound = 4041;
constexpr int32_t kTitleFont = 32;
constexpr int32_t kTitleHeight = 20;
constexpr int32_t kButtonView = 1003;
constexpr int32_t kButtonX = 38;
constexpr int32_t kButtonY = 37;
constexpr uint8_t kEnter = 13;
constexpr int32_t kCheckBoxView = 1001;
constexpr int32_t kCheckBoxX = 15;
constexpr int32_t kCheckBoxY = 69;
constexpr int32_t kCheckLabelGap = 20;
} // namespace

PaigowDoneDialog::~PaigowDoneDialog()
{
    // The dialog owns both controls; each pointer is cleared before its object goes.
    delete std::exchange(button, nullptr);
    delete std::exchange(checkBox, nullptr);
}

void PaigowDoneDialog::Build(int32_t newKind)
{
    kind = newKind;
    const Game* game = TheCasinoGame();
    title = "Next Hand";
    // The low-hand question comes first, so a decided tournament changes the title only of the
    // round-over box.
    if (kind == kLowHandChoice)
        title = "Low Hand Choice";
    else if (game && game->IsTournamentPlay() && ThePaigow && ThePaigow->IsTournamentDecided())
        title = "Tournament Over";
    SetMessage(title, kTitleFont);
    SetTitleHeight(kTitleHeight);
    // Made on the first build only, so building again neither leaks nor doubles the button.
    if (!button)
    {
        button = new PaigowDonePlaying(this);
        button->SetPlane(this);
        button->SetView(kButtonView);
        button->SetLabel("Continue");
        button->SetLabelFonts(35, 36, 51);
        button->InitButton(0, 0);
        button->MoveTo(kButtonX, kButtonY);
        button->SetPriority(1);
        button->SetLookCels(4, 5, 6, 7);
        button->SetHotKey(kEnter);
        button->Hide();
    }
    if (!checkBox)
    {
        checkBox = new kelCheckBox(0);
        checkBox->SetPlane(this);
        checkBox->SetView(kCheckBoxView);
        checkBox->SetLabel("Don't ask me again");
        checkBox->SetLabelFonts(37, -1, 48);
        checkBox->SetLabelGap(kCheckLabelGap);
        checkBox->InitButton(0, 0);
        checkBox->MoveTo(kCheckBoxX, kCheckBoxY);
        checkBox->SetPriority(1);
        checkBox->Hide();
    }
}

void PaigowDoneDialog::ShowAll()
{
    Show();
    button->Show();
    // The box starts unticked at each showing, so an earlier answer is not taken for this one.
    checkBox->Uncheck();
    checkBox->Show();
    if (PaigowORVO::Current() && TheGame)
        TheGame->GetEffectsSound()->Play(kOnlineSound);
}

int32_t PaigowDoneDialog::IsDontAskChecked() const
{
    // Before the first build there is no check box, and the answer is then no.
    return checkBox && checkBox->IsChecked();
}
