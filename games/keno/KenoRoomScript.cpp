/*
 * On entering state 0, builds the board of the current lounge, if there is one.
 */
#include "games/keno/KenoRoomScript.h"

#include "games/keno/KenoRoom.h"

void KenoRoomScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    if (newState != 0)
        return;
    if (TheKenoRoom)
        TheKenoRoom->BuildBoard();
    SetTicks(0);
}
