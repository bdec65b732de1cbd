#pragma once

#include "games/poker/room/ChipButton.h"

// Confirms an amount above 0 that reaches the minimum; any other amount is not a bet.
class BetOKButton : public ChipButton
{
public:
    explicit BetOKButton(BetDialog* dialog) : ChipButton(dialog, 0) {}

    void DoAction(int32_t unused) override;
};
