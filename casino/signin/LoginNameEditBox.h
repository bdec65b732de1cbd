#pragma once

#include "casino/dialogs/EditBox.h"

// The sign-in dialog's name box: typing a known name chooses that player, typing on past it
// starts a new one.
class LoginNameEditBox : public EditBox
{
public:
    int32_t HandleEvent(kelEvent& event) override;
};
