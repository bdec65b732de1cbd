/*
 * Answers the ante dialog with the ante result and the status of a seat in the hand.
 */
#include "games/poker/room/AnteButton.h"

#include "games/poker/room/AnteDialog.h"
#include "games/poker/table/PokerPlayer.h"

void AnteButton::DoAction(int32_t)
{
    SetLook(kLookNormal);
    dialog->Answer(AnteDialog::kResultAnte, PokerPlayer::kIn);
}
