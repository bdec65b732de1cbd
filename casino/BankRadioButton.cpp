/*
 * Moves typing in the login dialog to the box that suits the button's value: the name box for the
 * default, after emptying the bank box, otherwise the bank box.
 */
#include "casino/BankRadioButton.h"

#include "casino/BankEditBox.h"
#include "casino/LoginDialog.h"
#include "casino/LoginNameEditBox.h"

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
