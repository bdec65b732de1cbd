/*
 * Puts the button's look back to normal before it confirms the dialog.
 */
#include "games/poker/online/WEXPokerOKButton.h"

#include "games/poker/online/WEXDiscardDialog.h"

void WEXPokerOKButton::DoAction(int32_t)
{
    SetLook(kLookNormal);
    dialog->Confirm();
}
