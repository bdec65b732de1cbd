#pragma once

#include "engine/kel/kelButton.h"

class SlotMachine;

// The coin slot: an invisible hot area over the machine's art that inserts the player's bet.
class SlotsMoneyInsert : public kelButton
{
public:
    explicit SlotsMoneyInsert(SlotMachine* machine) : machine(machine) {}

    void DoAction(int32_t value) override;

private:
    SlotMachine* machine;
};
