/*
 * Drives the room through its states: each one does its work, then either names the next state
 * with a zero wait or stops the timer until something else moves the script on. Set-up leads to
 * idle, an inserted coin comes back to idle by way of kAfterInsert, and replacing cards leads to
 * the deal.
 */
#include "games/machines/VPokerRoomScript.h"

#include "casino/room/Game.h"
#include "engine/platform/DebugPrint.h"
#include "games/machines/VPDealScript.h"
#include "games/machines/VPMachine.h"
#include "games/machines/VideoPoker.h"

#include <new>

void VPokerRoomScript::GoTo(int32_t state)
{
    SetNextState(state);
    SetTicks(0);
}

// A machine that cannot be built sends the player back to the lobby rather than leave a room
// whose controls are missing.
void VPokerRoomScript::SetUp()
{
    try
    {
        // A missing visit takes the same way out as a failed allocation inside Setup.
        if (!TheVideoPoker)
            throw std::bad_alloc();
        TheVideoPoker->Setup();
    }
    catch (const std::bad_alloc&)
    {
        DebugPrint("Video poker: the machine could not be made; back to the lobby\n");
        ClearTimer();
        if (Game* game = TheCasinoGame())
            game->RequestRoom(Game::kLobby);
        return;
    }
    GoTo(kIdle);
}

void VPokerRoomScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    if (newState == kSetUp)
        return SetUp();
    VPMachine* machine = TheVideoPoker ? TheVideoPoker->GetMachine() : nullptr;
    if (!machine)
        return;
    switch (newState)
    {
        case kIdle:
            ClearTimer();
            return TheVideoPoker->BecomeIdle();
        case kInsert:
            // A refused coin goes straight back to idle instead of waiting for a coin drop to end.
            if (!machine->InsertCoin())
                return GoTo(kIdle);
            // The coin drop's end wakes the script.
            return ClearTimer();
        case kAfterInsert:
            machine->UpdateDisplay();
            return GoTo(kIdle);
        case kReplace:
            machine->ReplaceCards();
            return GoTo(kDeal);
        case kDeal:
            ClearTimer();
            return SetScript(new VPDealScript(machine));
        default:
            return;
    }
}
