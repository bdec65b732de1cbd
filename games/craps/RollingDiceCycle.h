#pragma once

#include "engine/kel/kelEndLoop.h"

#include <cstdint>

// One table die tumbling through its loop, landing on its face.
class RollingDiceCycle : public kelEndLoop
{
public:
    RollingDiceCycle(int32_t die, kelScript* caller) : kelEndLoop(caller), die(die) {}

    void Init(kelProp* newClient) override;
    void EndCycle() override;

private:
    int32_t die;
};
