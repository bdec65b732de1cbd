/*
 * Animates the ambient props, then names state 0 as its own successor 70 ticks later, so the cycle
 * repeats.
 */
#include "casino/lobby/Room0Script.h"

#include "casino/lobby/Navigator.h"

void Room0Script::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    navigator->AnimateAmbient();
    SetNextState(0);
    SetTicks(kAmbientTicks);
}
