/*
 * Takes the wait from the client's settings at every state change, 0 without a ChatLog, and state
 * 1 follows itself.
 */
#include "casino/online/ChatScript.h"

#include "casino/online/ChatLog.h"

void ChatScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    if (newState == 1)
        SetNextState(1);
    auto* window = dynamic_cast<ChatLog*>(GetClient());
    SetSeconds(window ? window->GetSettings().logTimerSeconds : 0);
}
