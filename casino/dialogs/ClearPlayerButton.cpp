/*
 * Passes the button's action on to its box, ignoring the value.
 */
#include "casino/dialogs/ClearPlayerButton.h"

#include "casino/dialogs/CasinoPlayerBox.h"

void ClearPlayerButton::DoAction(int32_t)
{
    box->Clear();
}
