/*
 * Finishes the loan notice when its button is pressed.
 */
#include "casino/dialogs/RepayLoanButton.h"

#include "casino/dialogs/RepayLoanDialog.h"

void RepayLoanButton::DoAction(int32_t)
{
    dialog->Finish();
}
