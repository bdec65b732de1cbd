/*
 * Runs the name typing as states: 0 starts it, 1 repeats as long as TypeNextLetter returns true,
 * and 2 shows the button.
 */
#include "casino/signin/TypeNameScript.h"

#include "casino/dialogs/CreditCardDialog.h"

void TypeNameScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    switch (newState)
    {
        case 0:
            if (!dialog->StartTyping())
                SetNextState(2);
            SetTicks(kFirstDelay);
            break;
        case 1:
            SetNextState(dialog->TypeNextLetter() ? 1 : 2);
            dialog->PlayTypingClick(this);
            break;
        default:
            dialog->ShowButton();
            break;
    }
}
