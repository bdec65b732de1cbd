#pragma once

#include "engine/kel/kelProp.h"

class SlotMachine;

// The pull arm: a click on its own pixels spins whenever the Spin button could.
class SlotsArm : public kelProp
{
public:
    static constexpr int32_t kPullSound = 101009;

    explicit SlotsArm(SlotMachine* machine) : machine(machine) {}

    int32_t HandleEvent(kelEvent& event) override;

private:
    SlotMachine* machine;
};
