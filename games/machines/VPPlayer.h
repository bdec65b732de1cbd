#pragma once

#include "casino/bank/Gambler.h"

// The one human at the machine: its bank is the player's, its bet what the coin slot inserts.
class VPPlayer : public Gambler
{
public:
    explicit VPPlayer(int32_t seat) : Gambler(seat) {}
    ~VPPlayer() override;
};
