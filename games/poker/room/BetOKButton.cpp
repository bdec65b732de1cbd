/*
 * Confirms the bet only when it is positive and reaches the minimum.
 */
#include "games/poker/room/BetOKButton.h"

#include "games/poker/room/BetDialog.h"

void BetOKButton::DoAction(int32_t)
{
    if (dialog->GetAmount() > 0 && dialog->GetAmount() >= dialog->GetMinimum())
        dialog->OnOK();
}
