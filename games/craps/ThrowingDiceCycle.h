#pragma once

#include "engine/kel/kelEndLoop.h"

#include <cstdint>

// The hand's throw: the dice leave the hand at the release cel, or at the end of the loop when
// the loop is shorter, so a throw always rolls.
class ThrowingDiceCycle : public kelEndLoop
{
public:
    static constexpr int32_t kReleaseCel = 22;

    void Update() override;
    void EndCycle() override;

private:
    void Release();

    bool released = false;
};
