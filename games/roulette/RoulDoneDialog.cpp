/*
 * Runs the dialog a human uses to end betting. Build makes the button and the timer text and must
 * come before Open, which uses both without a null test. On-line the button answers to D, the
 * timer text is shown and Update may press the button itself; off-line Enter presses it and the
 * timer text stays hidden.
 */
#include "games/roulette/RoulDoneDialog.h"

#include "casino/online/ORVO.h"
#include "engine/kel/kelText.h"
#include "games/roulette/RoulDialogButton.h"
#include "games/roulette/RoulDonePlaying.h"
#include "games/roulette/Roulette.h"
#include "games/roulette/RoulettePlayer.h"

#include <utility>

namespace
{
constexpr int32_t kEnter = 13;

// The highest seat a local human holds: that human's Done starts the spin.
bool IsLastHuman(const RoulettePlayer* player)
{
    if (!player || !TheRoulette)
        return false;
    // The first human met from the top is the highest: with humans in seats 0 and 2, seat 2 gives
    // true and seat 0 false.
    for (int32_t seat = Roulette::kSeats - 1; seat >= 0; --seat)
        if (const RoulettePlayer* p = TheRoulette->GetSeat(seat); p && p->IsHuman())
            return seat == player->GetSeat();
    return false;
}
} // namespace

RoulDoneDialog::~RoulDoneDialog()
{
    delete std::exchange(button, nullptr);
    delete std::exchange(timerText, nullptr);
}

void RoulDoneDialog::Build()
{
    SetPic(kPicture, 0);
    SetMessage("Finished Betting", 32);
    SetTitleHeight(20);
    if (!button)
    {
        button = MakeRoulDialogButton<RoulDonePlaying>(this);
        if (TheORVOCore)
        {
            button->SetHotKey('d');
            button->SetHotKey2('D');
        }
        else
            button->SetHotKey(kEnter);
    }
    if (!timerText)
    {
        timerText = new kelText;
        timerText->SetPlane(this);
        timerText->Init();
        timerText->SetFont(47);
        timerText->SetPriority(2);
        timerText->MoveTo(30, 54);
        timerText->Hide();
    }
    // Centring fits the message to the dialog's width; then the dialog goes to its place.
    Center(0, 0);
    MoveTo(30, 355);
}

void RoulDoneDialog::Open()
{
    Show();
    const RoulettePlayer* player = TheRoulette ? TheRoulette->GetCurrentPlayer() : nullptr;
    button->SetLabel(!TheORVOCore && IsLastHuman(player) ? "Spin" : "Done");
    button->MoveTo(38, TheORVOCore ? 30 : 37);
    if (TheORVOCore)
        timerText->Show();
    else
        timerText->Hide();
    button->Show();
}

void RoulDoneDialog::StartSpinTimer(int32_t seconds)
{
    spinTimer.Start(seconds);
}

void RoulDoneDialog::Update()
{
    kelDialogBox::Update();
    // The order of the tests matters: the timer steps only on-line and while the dialog is shown.
    // When Step reports the end, the button acts as if pressed, so both ways of finishing share
    // one path.
    if (TheORVOCore && IsShown() && spinTimer.Step(timerText))
        button->DoAction(0);
}
