#include "games/machines/SlotsRoomScript.h"

#include "games/machines/SlotMachine.h"
#include "games/machines/Slots.h"
#include "games/machines/SpinReelsScript.h"

void SlotsRoomScript::BackToIdle()
{
    SetNextState(kIdle);
    SetTicks(0);
}

void SlotsRoomScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    Slots* slots = TheSlots;
    SlotMachine* machine = slots ? slots->GetMachine() : nullptr;
    if (newState != kSetUp && !machine)
        return;
    switch (newState)
    {
        case kSetUp:
            if (slots)
                slots->SetUp();
            return BackToIdle();
        case kIdle:
            // Wait for a control, unless the idle check cashes out and waits for the tray.
            ClearTimer();
            return slots->CheckIdle();
        case kInsert:
            if (!machine->InsertMoney())
                return BackToIdle();
            SetNextState(kAfterInsert);
            return ClearTimer();
        case kAfterInsert:
            machine->Refresh();
            return BackToIdle();
        case kSpin:
            SetScript(new SpinReelsScript(this, machine));
            return;
        case kPay:
            // PaySpin sets the next state: idle, or the grand prize after a pause.
            return machine->PaySpin();
        case kCashOut:
            SetNextState(kIdle);
            ClearTimer();
            return machine->CashOut();
        case kGrandPrize:
            return machine->AwardGrandPrize();
        default:
            return;
    }
}
