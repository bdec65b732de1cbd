/*
 * Carries out a press of Continue, which means different things by mode and moment. Offline it
 * either moves on from betting once a bet is down, or closes the round-over box and starts the
 * next round. Online it leaves the script's state alone and marks the table ready for messages.
 */
#include "games/blackjack/BjDonePlaying.h"

#include "casino/online/ORVO.h"
#include "casino/room/CasinoRoom.h"
#include "engine/kel/kelScript.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjBetArea.h"
#include "games/blackjack/BjDoneDialog.h"
#include "games/blackjack/BjPlayer.h"

namespace
{
void GoOn(kelScript& script, int32_t state)
{
    script.SetNextState(state);
    Bj::Wait(script, 0);
}
} // namespace

void BjDonePlaying::DoAction(int32_t)
{
    CasinoRoom* room = CasinoRoom::Current();
    kelScript* script = room ? room->GetScript() : nullptr;
    if (!TheBj || !script)
        return;
    const BjPlayer* player = TheBj->GetCurrentGambler();
    const BjBetArea* circle = player ? player->GetCircle() : nullptr;
    if (!TheORVOCore && script->GetState() == Bj::kTakeBetState && circle &&
        circle->HasBet(player->GetSeat()))
        return GoOn(*script, Bj::kNextTurnState);
    // Offline a press before the round is over does nothing; online it goes on in any phase.
    if (!TheORVOCore && TheBj->GetPhase() != Bj::kRoundOver)
        return;
    SetLook(kLookNormal);
    if (dialog)
        dialog->Hide();
    // A ticked box gives 0, and an unticked box or no dialog gives 1.
    const int32_t pause = dialog && dialog->IsDontAskChecked() ? 0 : 1;
    TheBj->SetContinueButton(pause);
    if (TheORVOCore)
        return TheBj->SetReadyForMessages(1);
    GoOn(*script, Bj::kNextRoundState);
}
