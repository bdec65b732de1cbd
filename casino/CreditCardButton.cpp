/*
 * Finishes the credit card dialog when the button is pressed.
 */
#include "casino/CreditCardButton.h"

#include "casino/CreditCardDialog.h"

void CreditCardButton::DoAction(int32_t)
{
    dialog->Finish();
}
