#pragma once

#include "engine/kel/kelEndLoop.h"

#include <cstdint>

// The croupier's rake: when the rake reaches the chips, every spot without a win clears.
class ChipSweepCycle : public kelEndLoop
{
public:
    static constexpr int32_t kClearCel = 11;

    explicit ChipSweepCycle(kelScript* caller) : kelEndLoop(caller) {}
    void Update() override;

private:
    bool cleared = false;
};
