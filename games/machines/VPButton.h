#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class VPMachine;

// One of the machine's six buttons; its Actions item follows its enabled look.
class VPButton : public kelButton
{
public:
    VPButton(int32_t id, VPMachine* machine) : id(id), machine(machine) {}

    void DoAction(int32_t value) override;
    void Enable() override;
    void Disable() override;

    int32_t GetId() const { return id; }

private:
    int32_t id;
    VPMachine* machine;
};
