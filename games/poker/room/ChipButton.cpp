/*
 * Each click moves the button's value between the dialog's amount and its money left, then passes
 * it to ShowAmounts.
 */
#include "games/poker/room/ChipButton.h"

#include "games/poker/room/BetDialog.h"

void ChipButton::DoAction(int32_t)
{
    dialog->AddToAmount(value);
    dialog->TakeFromMoneyLeft(value);
    dialog->ShowAmounts(value);
}

void ChipButton::DoAltAction()
{
    dialog->TakeFromAmount(value);
    dialog->AddToMoneyLeft(value);
    dialog->ShowAmounts(value);
}
