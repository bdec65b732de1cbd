#pragma once

#include "engine/kel/kelButton.h"

class RoulettePlayer;

// The done dialog's button: ends the human's betting turn.
class RoulDonePlaying : public kelButton
{
public:
    void DoAction(int32_t value) override;

private:
    void DoneOnline(RoulettePlayer* player);
};
