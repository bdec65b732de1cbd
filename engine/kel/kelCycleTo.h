#pragma once

#include "engine/kel/kelCycle.h"

#include <cstdint>

// Runs the cel forward to a target cel and ends there, waking the caller. A target the cel
// cannot reach (behind it, or past the end of a short or missing picture) ends the cycle at
// the first step instead of leaving the caller waiting for ever.
class kelCycleTo : public kelCycle
{
public:
    void Update() override;

protected:
    kelCycleTo(int32_t target, kelScript* caller);

    int32_t target;
};
