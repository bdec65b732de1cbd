#include "games/craps/ThrowingDiceCycle.h"

#include "engine/kel/kelProp.h"
#include "games/craps/Craps.h"

void ThrowingDiceCycle::Release()
{
    released = true;
    if (TheCraps)
        TheCraps->RollDice();
}

void ThrowingDiceCycle::Update()
{
    kelEndLoop::Update();
    if (active && !released && client && client->GetCel() == kReleaseCel)
        Release();
}

void ThrowingDiceCycle::EndCycle()
{
    const bool roll = !released;
    released = true;
    kelEndLoop::EndCycle();
    if (roll && TheCraps)
        TheCraps->RollDice();
}
