#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

class RoomORVO;

// The waiting room's steps: set up and bind, wait to be seated, start the game, or leave.
class RoomORVOScript : public kelScript
{
public:
    static constexpr int32_t kSetUp = 0;
    static constexpr int32_t kWaiting = 1;
    static constexpr int32_t kGameStart = 2;
    static constexpr int32_t kLeaving = 3;

    explicit RoomORVOScript(RoomORVO& room) : room(room) {}

    void ChangeState(int32_t newState) override;

private:
    void SetUp();
    void Wait();
    void StartGame();
    void Leave();
    // A table this program cannot play: the player is told and leaves the network.
    void RefuseGame(const char* text);

    RoomORVO& room;
};
