#pragma once

#include "engine/kel/kelEndLoop.h"

// Turns a net plaque into view; its lines appear when the turn ends, and the caller wakes.
class CasinoShowNetPlaqueCycle : public kelEndLoop
{
public:
    explicit CasinoShowNetPlaqueCycle(kelScript* caller = nullptr) : kelEndLoop(caller) {}

    void Init(kelProp* newClient) override;
    void EndCycle() override;
};
