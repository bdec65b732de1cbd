/*
 * Steps the chip selector by one denomination per click; an upward click stops once the last chip
 * shows the largest value, though a missing last chip does not stop it.
 */
#include "casino/room/ChipButtonCycleButton.h"

#include "casino/room/BetAmountControls.h"
#include "casino/room/CasinoChipButton.h"

ChipButtonCycleButton::ChipButtonCycleButton(BetAmountControls* controls, int32_t direction)
    : controls(controls), direction(direction)
{
}

void ChipButtonCycleButton::DoAction(int32_t)
{
    const CasinoChipButton* fourth = controls->GetChip(BetAmountControls::kChips - 1);
    if (direction == kUp && fourth && fourth->GetValue() == controls->GetLargestChip())
        return;
    controls->ShiftChips(direction);
}
