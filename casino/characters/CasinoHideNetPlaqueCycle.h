#pragma once

#include "engine/kel/kelEndLoop.h"

// Turns a net plaque away: its lines go at once, the plaque when the turn ends, and the caller
// wakes.
class CasinoHideNetPlaqueCycle : public kelEndLoop
{
public:
    explicit CasinoHideNetPlaqueCycle(kelScript* caller = nullptr) : kelEndLoop(caller) {}

    void Init(kelProp* newClient) override;
    void EndCycle() override;
};
