#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

// Plays the opening movie until it ends or is skipped, then goes to the first room.
class RoomIntroScript : public kelScript
{
public:
    static constexpr int32_t kCheckTicks = 6;

    void ChangeState(int32_t newState) override;

    // The "Room" setting's room; the opening itself would come back for ever, so it means the
    // lobby.
    static int32_t FirstRoom();
};
