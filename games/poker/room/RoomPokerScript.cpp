/*
 * Drives the room from hand to hand. A state names its successor first, then either sets zero
 * ticks to go straight on or leaves the waiting to a dialog or a sub-script. After the table is
 * made, the loop runs from the deal dialog to the play and the hand-over and back, until a
 * tournament ends.
 */
#include "games/poker/room/RoomPokerScript.h"

#include "casino/room/Game.h"
#include "engine/platform/DebugPrint.h"
#include "games/poker/room/DealDialog.h"
#include "games/poker/room/RoomPoker.h"
#include "games/poker/table/PokerGame.h"

#include <array>

namespace
{
// States 3 and 4 are not used.
constexpr std::array<const char*, 8> kStateNames{"start",     "create table", "deal dialog", "", "",
                                                 "play hand", "hand over",    "rebuild room"};
} // namespace

void RoomPokerScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    // The range test keeps the lookup inside the name table.
    if (newState >= 0 && newState < static_cast<int32_t>(kStateNames.size()))
        DebugPrint("POKER ROOM: state %s [%d]\n", kStateNames[newState],
                   static_cast<int>(newState));
    RoomPoker* room = ThePokerRoom;
    if (!room)
        return;
    switch (newState)
    {
        case kStart:
            SetNextState(kCreateTable);
            SetTicks(0);
            break;
        case kCreateTable:
            room->CreateTable();
            SetNextState(kBetweenHands);
            // In a casino tournament the entry dialog, then the line-up, move the script on.
            if (room->IsTournamentPlay())
                room->OpenTournamentDialog();
            else
                SetTicks(0);
            break;
        case kBetweenHands:
            // The deal button starts the deal script as this script's sub-script; its end
            // brings the play.
            SetNextState(kPlayHand);
            // When a tournament has just ended, the lobby has already been asked for, so the deal
            // dialog stays down. No ticks are set in either case.
            if (!room->CheckTournamentEnd() && room->GetDealDialog())
                room->GetDealDialog()->ShowLimits();
            break;
        case kPlayHand:
            SetNextState(kHandOver);
            // Without a play script there is nothing to wait for, so zero ticks carry the loop on
            // to the hand-over state.
            if (kelScript* play = ThePokerGame ? ThePokerGame->CreatePlayScript() : nullptr)
                SetScript(play);
            else
                SetTicks(0);
            break;
        case kHandOver:
            SetNextState(kBetweenHands);
            SetTicks(0);
            break;
        case kRebuildRoom:
            if (Game* game = TheCasinoGame())
                game->RequestRoom(RoomPoker::kRoomNumber);
            break;
        default:
            break;
    }
}
