#include "engine/kel/kelScript.h"

#include "engine/kel/kelGame.h"
#include "engine/platform/VTimer.h"

void kelScript::Init(kelObject* newClient)
{
    client = newClient;
    SetTicks(0);
}

void kelScript::SetTicks(int32_t ticks)
{
    timer = TheGame->GetTick() + static_cast<uint32_t>(ticks);
}

void kelScript::Update()
{
    if (timer == 0 || !TickReached(TheGame->GetTick(), timer))
        return;
    timer = 0;
    if (!TheGame->IsQuitting())
        ChangeState(state + 1);
}
