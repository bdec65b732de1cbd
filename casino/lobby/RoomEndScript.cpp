/*
 * Steps through three states: an immediate start, a five-second wait, and the request to quit,
 * made with the confirmation argument set to 1.
 */
#include "casino/lobby/RoomEndScript.h"

#include "engine/kel/kelGame.h"

void RoomEndScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    switch (newState)
    {
        case 0:
            SetTicks(0);
            break;
        case 1:
            SetSeconds(kWaitSeconds);
            break;
        case 2:
            TheGame->ConfirmQuit(1);
            break;
        default:
            break;
    }
}
