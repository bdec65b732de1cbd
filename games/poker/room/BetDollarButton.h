#pragma once

#include "games/poker/room/ChipButton.h"

// One of the dialog's eight chips: the amount it adds stops at the maximum, reaches at least the
// minimum and never passes the money left; taking it off an amount that would fall below the
// minimum clears the amount.
class BetDollarButton : public ChipButton
{
public:
    using ChipButton::ChipButton;

    void DoAction(int32_t unused) override;
    void DoAltAction() override;
};
