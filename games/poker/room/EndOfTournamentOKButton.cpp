/*
 * Passes the press to the dialog's Close, which does the work.
 */
#include "games/poker/room/EndOfTournamentOKButton.h"

#include "games/poker/room/EndOfTournamentDialog.h"

void EndOfTournamentOKButton::DoAction(int32_t)
{
    dialog->Close();
}
