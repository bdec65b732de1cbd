#pragma once

#include "engine/kel/kelScript.h"

class SlotMachine;

// One spin of the reels: the stops chosen and valued, then the reels sped up, run and stopped
// from left to right.
class SpinReelsScript : public kelScript
{
public:
    static constexpr int32_t kAccelerationSteps = 5;

    SpinReelsScript(kelScript* caller, SlotMachine* machine);
    void ChangeState(int32_t newState) override;

private:
    SlotMachine* machine;
    // Carried from spin to spin, as the machine always has.
    static int32_t accelerationCount;
};
