#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class SlotMachine;

// One of the machine's five push buttons; its Actions menu item follows it.
class SlotsButton : public kelButton
{
public:
    SlotsButton(int32_t index, SlotMachine* machine) : index(index), machine(machine) {}

    void DoAction(int32_t value) override;
    void Enable() override;
    void Disable() override;

private:
    int32_t index;
    SlotMachine* machine;
};
