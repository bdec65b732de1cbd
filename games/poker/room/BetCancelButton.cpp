/*
 * Passes a click to the dialog's cancel handling, leaving the amount alone.
 */
#include "games/poker/room/BetCancelButton.h"

#include "games/poker/room/BetDialog.h"

void BetCancelButton::DoAction(int32_t)
{
    dialog->OnCancel();
}
