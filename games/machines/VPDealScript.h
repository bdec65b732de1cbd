#pragma once

#include "engine/kel/kelScript.h"

class VPMachine;

// Turns the cards laid out by the deal or the draw face up one at a time, then hands the
// machine back to the room script.
class VPDealScript : public kelScript
{
public:
    explicit VPDealScript(VPMachine* machine) : machine(machine) {}

    void ChangeState(int32_t newState) override;

private:
    VPMachine* machine;
};
