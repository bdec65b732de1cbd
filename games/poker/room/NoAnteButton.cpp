/*
 * Puts the button's look back to normal, then gives the ante dialog the no-ante result together
 * with the player's out state.
 */
#include "games/poker/room/NoAnteButton.h"

#include "games/poker/room/AnteDialog.h"
#include "games/poker/table/PokerPlayer.h"

void NoAnteButton::DoAction(int32_t)
{
    SetLook(kLookNormal);
    dialog->Answer(AnteDialog::kResultNoAnte, PokerPlayer::kOut);
}
