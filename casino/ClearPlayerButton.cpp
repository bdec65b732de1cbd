/*
 * Passes a press on to the player box to clear it.
 */
#include "casino/ClearPlayerButton.h"

#include "casino/CasinoPlayerBox.h"

void ClearPlayerButton::DoAction(int32_t)
{
    box->Clear();
}
