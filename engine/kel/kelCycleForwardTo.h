#pragma once

#include "engine/kel/kelCycleTo.h"

// Runs the cel forward to the given cel.
class kelCycleForwardTo : public kelCycleTo
{
public:
    kelCycleForwardTo(int32_t target, kelScript* caller) : kelCycleTo(target, caller) {}
};
