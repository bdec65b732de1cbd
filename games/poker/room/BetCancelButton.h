#pragma once

#include "games/poker/room/ChipButton.h"

// Goes back to the question of what to do.
class BetCancelButton : public ChipButton
{
public:
    explicit BetCancelButton(BetDialog* dialog) : ChipButton(dialog, 0) {}

    void DoAction(int32_t unused) override;
};
