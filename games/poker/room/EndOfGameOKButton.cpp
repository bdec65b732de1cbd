/*
 * Dismisses the end-of-game dialog by hiding it.
 */
#include "games/poker/room/EndOfGameOKButton.h"

#include "games/poker/room/EndOfGameDialog.h"

void EndOfGameOKButton::DoAction(int32_t)
{
    dialog->Hide();
}
