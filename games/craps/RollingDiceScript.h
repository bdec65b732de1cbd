#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

// Tumbles the two table dice under the round script, shows their faces (and the big dice when
// asked), then hands the round on to the stickman's call.
class RollingDiceScript : public kelScript
{
public:
    void ChangeState(int32_t newState) override;
};
