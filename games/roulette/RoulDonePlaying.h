#pragma once

#include "engine/kel/kelButton.h"

// The done dialog's button: ends the human's betting turn.
class RoulDonePlaying : public kelButton
{
public:
    void DoAction(int32_t value) override;
};
