/*
 * Has the dialog carry out the checked choice and close.
 */
#include "casino/dialogs/OutOfMoneyButton.h"

#include "casino/dialogs/OutOfMoneyDialog.h"

void OutOfMoneyButton::DoAction(int32_t)
{
    dialog->Apply();
}
