/*
 * Clears the bet by posing briefly as a negative chip.
 */
#include "games/poker/room/BetClearButton.h"

#include "games/poker/room/BetDialog.h"

void BetClearButton::DoAction(int32_t unused)
{
    // With 75 bet the value becomes -75 for this one action, then returns to 0.
    value = -dialog->GetAmount();
    ChipButton::DoAction(unused);
    value = 0;
}
