/*
 * Hands its index to the current login dialog, if one exists.
 */
#include "casino/LoginButton.h"

#include "casino/LoginDialog.h"

void LoginButton::DoAction(int32_t value)
{
    if (LoginDialog* dialog = LoginDialog::Current)
        dialog->DoButton(index);
}
