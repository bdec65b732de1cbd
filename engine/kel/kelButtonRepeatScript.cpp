/*
 * State 0 waits the repeat delay; state 1 sets the next wait, names itself as next state and acts,
 * so delay 30 and interval 6 give actions at ticks 30, 36 and 42.
 */
#include "engine/kel/kelButtonRepeatScript.h"

#include "engine/kel/kelButton.h"

void kelButtonRepeatScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    auto* button = static_cast<kelButton*>(GetClient());
    switch (newState)
    {
        case 0:
            SetTicks(button->GetRepeatDelay());
            break;
        case 1:
            SetTicks(button->GetRepeatInterval());
            SetNextState(1);
            // Last: the action may end this script.
            if (button->IsEnabled() && button->IsVisible())
                button->Act(alternate);
            break;
        default:
            break;
    }
}
