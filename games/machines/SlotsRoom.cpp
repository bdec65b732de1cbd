/*
 * Ties the room to one slot machine: building it sets the global pointer and the picture, and Init
 * then makes the game if there is none and starts the room's script. Table items go straight to
 * the machine, which is looked up through TheSlots at each call, so that without a game they do
 * nothing. The destructor ends the visit before it gives up the global pointer.
 */
#include "games/machines/SlotsRoom.h"

#include "casino/room/Game.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/DebugPrint.h"
#include "games/machines/SlotMachine.h"
#include "games/machines/Slots.h"
#include "games/machines/SlotsPlayer.h"
#include "games/machines/SlotsRoomScript.h"

SlotsRoom* TheSlotsRoom = nullptr;

namespace
{
SlotMachine* Machine()
{
    return TheSlots ? TheSlots->GetMachine() : nullptr;
}
} // namespace

SlotsRoom::SlotsRoom() : MachineRoom("Slot Machines")
{
    TheSlotsRoom = this;
    Game* game = TheCasinoGame();
    SetPic(game && game->GetSlotMachine() == 10 ? kKind10Picture : kPicture);
}

SlotsRoom::~SlotsRoom()
{
    EndVisit(TheSlots);
    // Cleared only when it still points here, so that a room built later keeps its own entry.
    if (TheSlotsRoom == this)
        TheSlotsRoom = nullptr;
}

void SlotsRoom::Init()
{
    CasinoRoom::Init();
    if (!TheSlots)
        new Slots;
    SetScript(new SlotsRoomScript);
}

Gambler* SlotsRoom::GetCurrentGambler()
{
    return TheSlots ? TheSlots->GetPlayer() : nullptr;
}

CoinMachine* SlotsRoom::GetMachine()
{
    return Machine();
}

void SlotsRoom::PrintLeavingBank(const Money& bank)
{
    DebugPrint("Slots left with a bank of %d.%02d dollars\n", static_cast<int>(bank.dollars),
               static_cast<int>(bank.cents));
}

void SlotsRoom::DoTableAction(int32_t item)
{
    SlotMachine* machine = Machine();
    if (!machine)
        return;
    switch (item)
    {
        case 525:
            return machine->BetMax();
        case 524:
            return machine->BetOne();
        case 523:
            return machine->BetMaxAndSpin();
        case 522:
            return machine->Spin();
        case 521:
            // The item cashes out at once, the tray's end bringing the script back to idle.
            if (kelScript* script = GetScript())
                script->SetNextState(SlotsRoomScript::kIdle);
            return machine->CashOut();
        default:
            return;
    }
}
