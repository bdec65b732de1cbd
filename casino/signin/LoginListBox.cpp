/*
 * Forwards a chosen row to the open sign-in dialog, skipping negative indexes.
 */
#include "casino/signin/LoginListBox.h"

#include "casino/signin/LoginDialog.h"

void LoginListBox::SelectionChanged(int32_t index)
{
    if (LoginDialog::Current && index >= 0)
        LoginDialog::Current->SelectPlayer(index);
}
