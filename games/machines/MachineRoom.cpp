/*
 * Answers the casino's questions about the one player by asking the room's machine, fetched
 * through GetMachine() on each call, so there is an answer before the machine is made and after it
 * is gone. The window title follows the same span: set on construction, cleared in EndVisit()
 * before the visit is deleted.
 */
#include "games/machines/MachineRoom.h"

#include "casino/bank/Gambler.h"
#include "casino/bank/GamblersBank.h"
#include "casino/room/Game.h"
#include "engine/kel/kelObject.h"
#include "engine/platform/VApplication.h"
#include "games/machines/CoinMachine.h"

#include <cstring>

MachineRoom::MachineRoom(const char* title)
{
    if (TheGame && TheApplication)
        TheGame->SetWindowTitle(title);
}

void MachineRoom::EndVisit(kelObject* visit)
{
    if (TheGame && TheApplication)
        TheGame->SetWindowTitle(nullptr);
    // The visit's own end clears its global.
    delete visit;
}

Gambler* MachineRoom::GetGamblerOfCharacter(BoardCharacter* character)
{
    Gambler* player = GetCurrentGambler();
    return player && player->GetCharacter() == character ? player : nullptr;
}

Gambler* MachineRoom::FindHumanGambler(const char* name)
{
    Gambler* player = GetCurrentGambler();
    return player && name && std::strcmp(player->GetName(), name) == 0 ? player : nullptr;
}

void MachineRoom::OnPlayerReset(Gambler*)
{
    if (CoinMachine* machine = GetMachine())
        machine->ResetCredits();
}

int32_t MachineRoom::CanPlayerLeave(const char*)
{
    const CoinMachine* machine = GetMachine();
    // No machine means nothing is staked, so leaving is allowed.
    return !machine || !machine->HoldsCoins();
}

void MachineRoom::GetSeatBetTotal(Money& total, int32_t)
{
    // Without a machine the caller's total is left as it was.
    if (const CoinMachine* machine = GetMachine())
        total = machine->GetHeldMoney();
}

void MachineRoom::OnPlayersChanged()
{
    if (CoinMachine* machine = GetMachine())
        machine->Refresh();
}

void MachineRoom::LeaveTable()
{
    CoinMachine* machine = GetMachine();
    if (!machine)
        return;
    // The coins go back first, so that the amount printed below includes them.
    machine->ReturnCredits();
    if (const Gambler* player = GetCurrentGambler())
        PrintLeavingBank(player->GetBank()->GetAmount());
}
