#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

// The lounge's script: its first state builds the board; the room's frames do the rest.
class KenoRoomScript : public kelScript
{
public:
    void ChangeState(int32_t newState) override;
};
