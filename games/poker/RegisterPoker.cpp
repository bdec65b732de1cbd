/*
 * Ties one room number to a room factory, an on-line adapter and a hook that answers false while
 * ThePokerGame is null.
 */
#include "games/poker/RegisterPoker.h"

#include "casino/online/ORVO.h"
#include "casino/online/RoomORVO.h"
#include "casino/room/Game.h"
#include "casino/room/TableHooks.h"
#include "games/poker/online/PokerORVO.h"
#include "games/poker/online/WEXRoomPoker.h"
#include "games/poker/room/RoomPoker.h"
#include "games/poker/table/PokerGame.h"

namespace
{
// An on-line session plays the on-line table, with or without its adapter.
kelRoom* MakeRoom()
{
    // Tested each time a room is made, not at registration, so the same entry can give either
    // class.
    if (TheORVOCore)
        return new WEXRoomPoker;
    return new RoomPoker;
}
} // namespace

void RegisterPoker()
{
    Game::RegisterRoom(RoomPoker::kRoomNumber, &MakeRoom);
    RegisterGameAdapter(RoomPoker::kRoomNumber, &PokerORVO::Make);
    TheTableHooks.pokerDrawFamily = []()
    { return ThePokerGame && ThePokerGame->GetFamily() == PokerGame::kFamilyDraw; };
}
