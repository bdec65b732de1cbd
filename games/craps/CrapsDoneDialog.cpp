/*
 * Shows the panel that ends a betting turn and, on-line, runs a countdown on it. StartRollTimer
 * supplies the seconds, Update steps the timer while the dialog is shown, and when the timer runs
 * out the button's own action is called, so a timeout and a press take the same path. Build has to
 * run first, or the dialog appears without its button and timer text.
 */
#include "games/craps/CrapsDoneDialog.h"

#include "casino/online/ORVO.h"
#include "engine/kel/kelText.h"
#include "games/craps/CrapsDonePlaying.h"

#include <utility>

namespace
{
constexpr int32_t kMessageFont = 32;
constexpr int32_t kTitleHeight = 20;
constexpr int32_t kButtonView = 1003;
constexpr int32_t kLabelFonts[3] = {35, 36, 51};
constexpr int32_t kButtonX = 38;
constexpr int32_t kButtonY = 37;
constexpr int32_t kOnlineButtonY = 30;
constexpr int32_t kPartPriority = 1;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kOnlineHotKey = 'D';
constexpr int32_t kTimerFont = 47;
constexpr int32_t kTimerPriority = 2;
constexpr int32_t kTimerX = 30;
constexpr int32_t kTimerY = 54;
} // namespace

// Not modal: the felt takes the human's chips while the dialog is up.
CrapsDoneDialog::CrapsDoneDialog() : kelDialogBox(0, false) {}

CrapsDoneDialog::~CrapsDoneDialog()
{
    delete std::exchange(button, nullptr);
    delete std::exchange(timerText, nullptr);
}

void CrapsDoneDialog::Build()
{
    SetPic(kPicture, 0);
    SetMessage("Finished Betting", kMessageFont);
    SetTitleHeight(kTitleHeight);
    if (!button)
    {
        button = new CrapsDonePlaying;
        button->SetPlane(this);
        button->SetLabelFonts(kLabelFonts[0], kLabelFonts[1], kLabelFonts[2]);
        button->SetView(kButtonView);
        // This label lasts only until ShowForRollTimer changes it to "Done".
        button->SetLabel("Roll");
        button->InitButton(0, 0);
        button->SetPriority(kPartPriority);
        button->SetLookCels(4, 5, 6, 7);
        // Enter ends the turn only off-line; on-line the key is D.
        button->SetHotKey(TheORVOCore ? kOnlineHotKey : kEnter);
        if (TheORVOCore)
            button->SetHotKey2(kOnlineHotKey);
        button->MoveTo(kButtonX, kButtonY);
    }
    if (!timerText)
    {
        timerText = new kelText;
        timerText->SetPlane(this);
        timerText->SetText("");
        timerText->SetFont(kTimerFont);
        timerText->InitAt(kTimerX, kTimerY, kTimerPriority);
    }
}

void CrapsDoneDialog::ShowForRollTimer()
{
    Show();
    if (button)
    {
        button->SetLabel("Done");
        // On-line the button stands at 30 instead of 37, further from the timer text at 54.
        button->MoveTo(kButtonX, TheORVOCore ? kOnlineButtonY : kButtonY);
        button->Show();
    }
    if (timerText)
    {
        if (TheORVOCore)
            timerText->Show();
        else
            timerText->Hide();
    }
}

void CrapsDoneDialog::StartRollTimer(int32_t seconds)
{
    rollTimer.Start(seconds);
}

void CrapsDoneDialog::Update()
{
    kelDialogBox::Update();
    // The order of the tests matters: the timer is stepped only on-line and while the dialog is
    // shown, and the button is tested last so that a missing button does not stop the count.
    if (TheORVOCore && IsShown() && rollTimer.Step(timerText) && button)
        button->DoAction(0);
}

void CrapsDoneDialog::HideAll()
{
    if (button)
    {
        button->Hide();
        button->SetLook(kelButton::kLookNormal);
    }
    Hide();
}
