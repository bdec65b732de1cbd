#pragma once

#include "engine/kel/kelButton.h"

// The coin slot: an invisible hot area over the machine's art that inserts the player's bet
// while the room waits for a control.
class VPMoneyInsert : public kelButton
{
public:
    void DoAction(int32_t value) override;
};
