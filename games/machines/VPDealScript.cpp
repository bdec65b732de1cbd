#include "games/machines/VPDealScript.h"

#include "games/machines/VPMachine.h"

namespace
{
constexpr int32_t kStart = 0;
constexpr int32_t kTurnNext = 1;
constexpr int32_t kTurned = 2;
constexpr int32_t kDone = 3;
} // namespace

void VPDealScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    switch (newState)
    {
        case kStart:
            SetNextState(kTurnNext);
            return SetTicks(0);
        case kTurnNext:
            // The card's turn wakes the script; with none left it goes on to the end.
            ClearTimer();
            return machine->DealNextCard(this);
        case kTurned:
            SetNextState(kTurnNext);
            return SetTicks(0);
        case kDone:
        {
            auto* room = static_cast<kelScript*>(GetClient());
            // The machine sends the room script back to idle; dropping this sub-script
            // deletes it, so nothing may follow.
            machine->FinishDeal();
            if (room)
                room->SetScript(nullptr);
            return;
        }
        default:
            return;
    }
}
