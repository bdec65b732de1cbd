#pragma once

#include "games/poker/room/ChipButton.h"

// Gives the whole amount back to the money left, as a chip of minus the amount would.
class BetClearButton : public ChipButton
{
public:
    explicit BetClearButton(BetDialog* dialog) : ChipButton(dialog, 0) {}

    void DoAction(int32_t unused) override;
};
