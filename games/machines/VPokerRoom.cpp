/*
 * Routes what happens in the room to the video poker machine. Init creates the visit object if
 * there is none and installs the room script, whose set-up state has the visit build its player
 * and machine. Before that the lookups give null, so clicks and hints are dropped.
 */
#include "games/machines/VPokerRoom.h"

#include "engine/platform/DebugPrint.h"
#include "games/machines/VPMachine.h"
#include "games/machines/VPPlayer.h"
#include "games/machines/VPokerRoomScript.h"
#include "games/machines/VideoPoker.h"

VPokerRoom* TheVPokerRoom = nullptr;

namespace
{
VPMachine* Machine()
{
    return TheVideoPoker ? TheVideoPoker->GetMachine() : nullptr;
}

constexpr int32_t kLastHoldItem = VPMachine::kFirstHoldItem + VPMachine::kSlots - 1;
} // namespace

VPokerRoom::VPokerRoom() : MachineRoom("Video Poker")
{
    TheVPokerRoom = this;
    SetPic(kPicture);
}

VPokerRoom::~VPokerRoom()
{
    EndVisit(TheVideoPoker);
    // Checked first so that destroying an old room does not wipe the pointer of one registered
    // after it.
    if (TheVPokerRoom == this)
        TheVPokerRoom = nullptr;
}

void VPokerRoom::Init()
{
    CasinoRoom::Init();
    if (!TheVideoPoker)
        new VideoPoker;
    SetScript(new VPokerRoomScript);
}

Gambler* VPokerRoom::GetCurrentGambler()
{
    return TheVideoPoker ? TheVideoPoker->GetPlayer() : nullptr;
}

CoinMachine* VPokerRoom::GetMachine()
{
    return Machine();
}

void VPokerRoom::PrintLeavingBank(const Money& bank)
{
    DebugPrint("Video poker left with a bank of %d dollars\n", static_cast<int>(bank.dollars));
}

void VPokerRoom::ShowHint(int32_t)
{
    if (VPMachine* machine = Machine())
        machine->ShowAdvisedHolds();
}

void VPokerRoom::DoTableAction(int32_t item)
{
    VPMachine* machine = Machine();
    if (!machine)
        return;
    if (item >= VPMachine::kFirstHoldItem && item <= kLastHoldItem)
        return machine->ToggleHoldAt(item - VPMachine::kFirstHoldItem);
    // An item that is neither a hold nor a listed button matches nothing and is ignored.
    for (int32_t id = 0; id < VPMachine::kButtons; ++id)
        if (VPMachine::kButtonItems[static_cast<size_t>(id)] == item)
            return machine->DoButton(id);
}
