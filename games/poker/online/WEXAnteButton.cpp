/*
 * A click restores the normal look, then hands the dialog this button's answer.
 */
#include "games/poker/online/WEXAnteButton.h"

#include "games/poker/online/WEXAnteDialog.h"

void WEXAnteButton::DoAction(int32_t)
{
    SetLook(kLookNormal);
    dialog->Answer(answer);
}
