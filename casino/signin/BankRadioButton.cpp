/*
 * Moves typing between the sign-in dialog's two edit boxes when the bankroll choice changes. One
 * box stops editing before the other starts, so they are not both left active.
 */
#include "casino/signin/BankRadioButton.h"

#include "casino/signin/BankEditBox.h"
#include "casino/signin/LoginDialog.h"
#include "casino/signin/LoginNameEditBox.h"

void BankRadioButton::DoAction(int32_t value)
{
    LoginDialog* dialog = LoginDialog::Current;
    if (!dialog)
        return;
    if (GetValue() == kDefault)
    {
        dialog->GetBankBox()->SetText("");
        dialog->GetBankBox()->StopEditing();
        dialog->GetNameBox()->StartEditing();
        return;
    }
    dialog->GetNameBox()->StopEditing();
    dialog->GetBankBox()->StartEditing();
}
