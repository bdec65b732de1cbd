#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

// The least hand's deal under the poker room's script: deals at once, waits for the cards'
// flight, then hands back to the room's script.
class PokerLeastDealScript : public kelScript
{
public:
    PokerLeastDealScript() = default;

    void ChangeState(int32_t newState) override;
};
