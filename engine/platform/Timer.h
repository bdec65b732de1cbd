#pragma once

#include "engine/platform/VTimer.h"

// Ticks counted from program start on the platform's monotonic clock, so they neither jump with
// the wall clock nor depend on how long the machine has been up.
class Timer : public VTimer
{
public:
    // The first tick is 1: a script timer of 0 means "no timer", so no real tick may be 0 at start.
    uint32_t GetTicks() override;
    // Milliseconds from now until the tick after the current one begins; at least 1.
    uint32_t MillisecondsToNextTick();
};
