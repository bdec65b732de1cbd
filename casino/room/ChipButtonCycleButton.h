#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class BetAmountControls;

// An arrow of the chip selector that shifts the four chips a denomination down or up.
class ChipButtonCycleButton : public kelButton
{
public:
    static constexpr int32_t kDown = 0;
    static constexpr int32_t kUp = 1;

    ChipButtonCycleButton(BetAmountControls* controls, int32_t direction);

    void DoAction(int32_t) override;
    int32_t GetDirection() const { return direction; }

private:
    BetAmountControls* controls;
    int32_t direction;
};
