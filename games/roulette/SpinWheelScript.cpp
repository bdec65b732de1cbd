#include "games/roulette/SpinWheelScript.h"

#include "games/roulette/Roulette.h"

// FinishSpin deletes this script: nothing of it may run after that call.
void SpinWheelScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    if (!TheRoulette)
        return;
    switch (newState)
    {
        case kChoose:
            SetNextState(kAdvance);
            SetTicks(kFrameTicks);
            // Without animations this finishes the spin at once, deleting this script.
            TheRoulette->ChooseResult();
            return;
        case kDraw:
            TheRoulette->DrawSpinFrame();
            SetNextState(kAdvance);
            SetTicks(kFrameTicks);
            return;
        case kAdvance:
            if (TheRoulette->AdvanceSpinFrame())
            {
                SetNextState(kDraw);
                SetTicks(kFrameTicks);
                return;
            }
            TheRoulette->FinishSpin();
            return;
        default:
            return;
    }
}
