/*
 * Hands a button's action to the current sign-in dialog by index. The hidden click on OK is only
 * noted on the way: the event still goes on to kelButton.
 */
#include "casino/signin/LoginButton.h"

#include "casino/characters/BoardCharacter.h"
#include "casino/signin/LoginDialog.h"
#include "engine/kel/kelEvent.h"

int32_t LoginButton::HandleEvent(kelEvent& event)
{
    if (index == LoginDialog::kOK && LoginDialog::IsHiddenClick(event) && IsVisible() &&
        ContainsEvent(event))
        SpecialPortraits = 1;
    return kelButton::HandleEvent(event);
}

void LoginButton::DoAction(int32_t value)
{
    if (LoginDialog* dialog = LoginDialog::Current)
        dialog->DoButton(index);
}
