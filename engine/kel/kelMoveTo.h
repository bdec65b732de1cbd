#pragma once

#include "engine/kel/kelMotion.h"

#include <cstdint>

// A straight move to a point.
class kelMoveTo : public kelMotion
{
public:
    kelMoveTo(kelScript* caller, int32_t x, int32_t y) : kelMotion(caller) { SetTarget(x, y); }
};
