/*
 * A click restores the normal look, then hands the dialog this button's answer.
 */
#include "games/poker/online/WEXMakePlayButton.h"

#include "games/poker/online/WEXMakePlayDialog.h"

void WEXMakePlayButton::DoAction(int32_t)
{
    SetLook(kLookNormal);
    dialog->Answer(answer);
}
