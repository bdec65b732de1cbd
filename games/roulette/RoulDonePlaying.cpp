/*
 * Ends the human's betting turn along one of two paths. Off-line the bets are remembered and the
 * round script is sent on to the next turn; on-line DoneOnline closes the betting here and leaves
 * the turn to the server. Both paths hide the done dialog.
 */
#include "games/roulette/RoulDonePlaying.h"

#include "casino/online/ORVO.h"
#include "engine/kel/kelScript.h"
#include "games/roulette/RoulDoneDialog.h"
#include "games/roulette/Roulette.h"
#include "games/roulette/RouletteORVO.h"
#include "games/roulette/RoulettePlayer.h"
#include "games/roulette/RouletteRoomScript.h"

void RoulDonePlaying::DoAction(int32_t)
{
    RoulettePlayer* player = TheRoulette ? TheRoulette->GetCurrentPlayer() : nullptr;
    if (TheORVOCore && TheRoulette)
        return DoneOnline(player);
    // A press outside the betting phase, or without a human in turn, changes nothing.
    if (!player || !player->IsHuman() || !TheRoulette->IsPhase(Roulette::kBettingPhase))
        return;
    player->RememberBets();
    player->DeleteChipViews();
    if (kelScript* script = TheRoulette->GetRoundScript())
    {
        script->SetNextState(RouletteRoomScript::kAdvanceTurn);
        // PlaceBets cleared the timer; this starts the script again.
        script->SetTicks(0);
    }
    Hide();
    SetLook(kLookNormal);
    if (RoulDoneDialog* dialog = TheRoulette->GetDoneDialog())
        dialog->Hide();
}

// The server runs the turn: only the bets to repeat are kept here; the done message is the
// adapter's to send.
void RoulDonePlaying::DoneOnline(RoulettePlayer* player)
{
    TheRoulette->SetHumanMayBet(0);
    SetLook(kLookNormal);
    if (RoulDoneDialog* dialog = TheRoulette->GetDoneDialog())
        dialog->Hide();
    if (player)
        player->RememberBets();
    if (RouletteORVO::Current())
        RouletteORVO::Current()->SendDone();
}
