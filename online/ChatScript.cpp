/*
 * Starts the wait afresh on each state change; state 1 follows itself.
 */
#include "online/ChatScript.h"

void ChatScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    if (newState == 1)
        SetNextState(1);
    SetSeconds(seconds);
}
