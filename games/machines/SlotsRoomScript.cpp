#include "games/machines/SlotsRoomScript.h"

#include "casino/room/Game.h"
#include "engine/platform/DebugPrint.h"
#include "games/machines/SlotMachine.h"
#include "games/machines/Slots.h"
#include "games/machines/SpinReelsScript.h"

#include <new>

void SlotsRoomScript::BackToIdle()
{
    SetNextState(kIdle);
    SetTicks(0);
}

// A machine that cannot be built sends the player back to the lobby rather than leave a room
// whose controls are missing.
void SlotsRoomScript::SetUp(Slots* slots)
{
    try
    {
        if (!slots)
            throw std::bad_alloc();
        slots->SetUp();
    }
    catch (const std::bad_alloc&)
    {
        DebugPrint("Slots: the machine could not be made; back to the lobby\n");
        ClearTimer();
        if (Game* game = TheCasinoGame())
            game->RequestRoom(Game::kLobby);
        return;
    }
    BackToIdle();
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
            return SetUp(slots);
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
