#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

// The craps round: each numbered state runs one step of the table, and the step picks the state
// after it and what wakes the script. Every change is traced by the state's name, so that a
// stalled round shows where it stopped.
class CrapsRoomScript : public kelScript
{
public:
    static constexpr int32_t kStateCount = 24;

    void ChangeState(int32_t newState) override;
    void SetTicks(int32_t ticks) override;
    void SetNextState(int32_t nextState) override;

    // "???" for a number outside the script.
    static const char* StateName(int32_t state);

private:
    void SetUp();
};
