#include "games/machines/DealCardCycle.h"

#include "games/machines/VPMachine.h"

void DealCardCycle::EndCycle()
{
    VPMachine* turning = machine;
    // The base deletes this cycler: nothing may follow it.
    turning->TurnDealtCard();
    kelEndLoop::EndCycle();
}
