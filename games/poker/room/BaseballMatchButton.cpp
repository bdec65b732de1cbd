/*
 * Passes the value fixed at construction to the dialog as its answer.
 */
#include "games/poker/room/BaseballMatchButton.h"

#include "games/poker/room/BaseballMatchDialog.h"

void BaseballMatchButton::DoAction(int32_t)
{
    dialog->Answer(value);
}
