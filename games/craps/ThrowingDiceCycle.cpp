#include "games/craps/ThrowingDiceCycle.h"

#include "engine/kel/kelProp.h"
#include "games/craps/Craps.h"

void ThrowingDiceCycle::Release()
{
    released = true;
    if (TheCraps)
        TheCraps->RollDice();
}

// The cel is looked at before the loop steps on: the step may end and delete this cycler.
void ThrowingDiceCycle::Update()
{
    if (!released && client && client->GetCel() == kReleaseCel)
        Release();
    kelEndLoop::Update();
}

void ThrowingDiceCycle::EndCycle()
{
    const bool roll = !released;
    released = true;
    kelEndLoop::EndCycle();
    if (roll && TheCraps)
        TheCraps->RollDice();
}
