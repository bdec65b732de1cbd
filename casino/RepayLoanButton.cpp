/*
 * Finishes the loan repayment dialog when the button is pressed.
 */
#include "casino/RepayLoanButton.h"

#include "casino/RepayLoanDialog.h"

void RepayLoanButton::DoAction(int32_t)
{
    dialog->Finish();
}
