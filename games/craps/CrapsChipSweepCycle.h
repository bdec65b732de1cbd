#pragma once

#include "engine/kel/kelEndLoop.h"

#include <cstdint>

// The stickman's rake: the losing chips leave the felt as the stick reaches them, and at the
// end of the loop at the latest, so a short loop never leaves a lost bet standing.
class CrapsChipSweepCycle : public kelEndLoop
{
public:
    static constexpr int32_t kRakeCel = 11;

    explicit CrapsChipSweepCycle(kelScript* caller) : kelEndLoop(caller) {}

    void Update() override;
    void EndCycle() override;

private:
    void RakeLosingBets();

    bool raked = false;
};
