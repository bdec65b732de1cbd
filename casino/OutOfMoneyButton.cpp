/*
 * Applies the out-of-money dialog when the button is pressed.
 */
#include "casino/OutOfMoneyButton.h"

#include "casino/OutOfMoneyDialog.h"

void OutOfMoneyButton::DoAction(int32_t)
{
    dialog->Apply();
}
