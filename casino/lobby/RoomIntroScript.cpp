/*
 * Moves from the opening to the first room by way of the shared Skip flag. State 0 sets it, since
 * no movie can play, and state 1 requests the room once it sees the flag.
 */
#include "casino/lobby/RoomIntroScript.h"

#include "casino/lobby/RoomIntro.h"
#include "casino/room/Game.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/VIniFile.h"

void RoomIntroScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    switch (newState)
    {
        case 0:
            // No movie device exists here: a device that cannot open skips the movie, wherever
            // its file may lie.
            DebugPrint("The opening movie cannot play: no movie device\n");
            RoomIntro::Skip = true;
            SetNextState(1);
            SetTicks(0);
            break;
        case 1:
            if (RoomIntro::Skip)
            {
                TheCasinoGame()->RequestRoom(FirstRoom());
                break;
            }
            // Without a skip, state 1 follows itself and looks at the flag again six ticks later.
            SetNextState(1);
            SetTicks(kCheckTicks);
            break;
        default:
            break;
    }
}

int32_t RoomIntroScript::FirstRoom()
{
    VIniFile* settings = TheApplication ? TheApplication->GetSettings() : nullptr;
    // The lobby is the default both when there are no settings and when the entry is absent.
    const int32_t room = settings ? settings->GetInt("Room", Game::kLobby) : Game::kLobby;
    return room == Game::kOpeningRoom ? Game::kLobby : room;
}
