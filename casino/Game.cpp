#include "casino/Game.h"

#include "casino/RoomEnd.h"
#include "engine/kel/kelRoom.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/VIniFile.h"
#include "engine/platform/Window.h"
#include "online/ORVO.h"

Game::Game()
{
    VIniFile* settings = TheApplication->GetSettings();
    if (AutoReturnRoom == 0 && settings)
        AutoReturnRoom = settings->GetInt("ORVOAutoReturnRoom", 0);
    RequestRoom(settings ? settings->GetInt("Room", kLobby) : kLobby);
}

void Game::RequestRoom(int32_t roomNumber)
{
    kelGame::RequestRoom(TheORVOCore && roomNumber == kLobby ? kOnlineWaitingRoom : roomNumber);
}

void Game::ChangeRoom(int32_t roomNumber)
{
    if (Window* window = TheApplication->GetWindow())
        window->ClearDirty();
    // The busy cursor stays up until the new room's first screen update.
    RoomJustChanged = 1;
    BeginBusy();
    kelGame::ChangeRoom(roomNumber);
    room = BuildRoom(roomNumber);
    if (room)
        room->Init();
}

// Every room is an empty room until its screen is built; the closing room's empty form still
// ends the program, so that quitting works.
kelRoom* Game::BuildRoom(int32_t roomNumber)
{
    switch (roomNumber)
    {
        case kClosingRoom:
            return new RoomEnd;
        case kOnlineWaitingRoom:
            // The waiting room is handed the room to go back to after on-line play; it is used up.
            AutoReturnRoom = 0;
            return new kelRoom;
        default:
            return new kelRoom;
    }
}
