/*
 * Connects blackjack to the casino by registering its room, its on-line adapter and two table
 * hooks. The hooks look up the table at each call, so they may be set before any table exists.
 */
#include "games/blackjack/RegisterBlackjack.h"

#include "casino/online/RoomORVO.h"
#include "casino/room/Game.h"
#include "casino/room/TableHooks.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjRoom.h"
#include "games/blackjack/BlackjackORVO.h"

namespace
{
bool TrueCount(int32_t& count)
{
    // Without a table the answer is false and count stays unwritten.
    if (!TheBj)
        return false;
    count = TheBj->GetTrueCount();
    return true;
}

void ChooseAction(int32_t action)
{
    if (TheBj)
        TheBj->ChooseAction(action);
}
} // namespace

void RegisterBlackjack()
{
    Game::RegisterRoom(BjRoom::kRoomNumber, []() -> kelRoom* { return new BjRoom; });
    RegisterGameAdapter(BjRoom::kRoomNumber, &BlackjackORVO::Make);
    TheTableHooks.blackjackTrueCount = &TrueCount;
    TheTableHooks.blackjackAction = &ChooseAction;
}
