#pragma once

#include "engine/kel/kelEndLoop.h"

class VPMachine;

// The turn of one dealt card: at the end of the loop the card shows its face and the deal
// script goes on to the next card.
class DealCardCycle : public kelEndLoop
{
public:
    DealCardCycle(kelScript* caller, VPMachine* machine) : kelEndLoop(caller), machine(machine) {}

    void EndCycle() override;

private:
    VPMachine* machine;
};
