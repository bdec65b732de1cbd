/*
 * Passes a press of OK on to the dialog's Finish, ignoring the action value.
 */
#include "casino/dialogs/CreditCardButton.h"

#include "casino/dialogs/CreditCardDialog.h"

void CreditCardButton::DoAction(int32_t)
{
    dialog->Finish();
}
