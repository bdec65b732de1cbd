#pragma once

#include "engine/kel/kelGame.h"

#include <cstdint>

class kelRoom;

// The casino's game object: the room factory that turns a room number into a room.
class Game : public kelGame
{
public:
    static constexpr int32_t kLobby = 9000;
    static constexpr int32_t kOnlineWaitingRoom = 9008;

    // Requests the first room, the "Room" setting (the lobby when absent).
    Game();

    // On-line, the lobby's place is taken by the on-line waiting room.
    void RequestRoom(int32_t roomNumber) override;
    // Tears the old room down and builds the new one.
    void ChangeRoom(int32_t roomNumber) override;

private:
    static kelRoom* BuildRoom(int32_t roomNumber);
};
