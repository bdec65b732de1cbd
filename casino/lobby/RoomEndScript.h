#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

// Shows the closing picture for a moment, then quits.
class RoomEndScript : public kelScript
{
public:
    static constexpr int32_t kWaitSeconds = 5;

    void ChangeState(int32_t newState) override;
};
