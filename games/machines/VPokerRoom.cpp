#include "games/machines/VPokerRoom.h"

#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/VApplication.h"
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

VPokerRoom::VPokerRoom()
{
    if (TheGame && TheApplication)
        TheGame->SetWindowTitle("Video Poker");
    TheVPokerRoom = this;
    SetPic(kPicture);
}

VPokerRoom::~VPokerRoom()
{
    if (TheGame && TheApplication)
        TheGame->SetWindowTitle(nullptr);
    delete TheVideoPoker;
    TheVideoPoker = nullptr;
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

void VPokerRoom::OnPlayerReset(Gambler*)
{
    if (VPMachine* machine = Machine())
        machine->Empty(false);
}

int32_t VPokerRoom::CanPlayerLeave(const char*)
{
    const VPMachine* machine = Machine();
    return !machine || (machine->GetCredits() == 0 && machine->GetCoins() == 0);
}

void VPokerRoom::GetSeatBetTotal(Money& total, int32_t)
{
    if (const VPMachine* machine = Machine())
        AddMoney(machine->CoinsToMoney(machine->GetCredits()),
                 machine->CoinsToMoney(machine->GetCoins()), total);
}

void VPokerRoom::OnPlayersChanged()
{
    if (VPMachine* machine = Machine())
        machine->UpdateDisplay();
}

void VPokerRoom::LeaveTable()
{
    VPMachine* machine = Machine();
    if (!machine)
        return;
    machine->Empty(true);
    if (const Gambler* player = GetCurrentGambler())
        DebugPrint("Video poker left with a bank of %d dollars\n",
                   static_cast<int>(player->GetBank()->GetAmount().dollars));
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
    for (int32_t id = 0; id < VPMachine::kButtons; ++id)
        if (VPMachine::kButtonItems[static_cast<size_t>(id)] == item)
            return machine->DoButton(id);
}
