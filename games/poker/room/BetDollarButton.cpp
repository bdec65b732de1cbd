#include "games/poker/room/BetDollarButton.h"

#include "games/poker/room/BetDialog.h"

#include <algorithm>

// In 64 bits: the amount and a chip can pass the largest 32-bit sum before the money left stops
// them.
void BetDollarButton::DoAction(int32_t)
{
    const int64_t amount = dialog->GetAmount();
    const int64_t maximum = dialog->GetMaximum();
    int64_t add = value;
    if (maximum > 0 && amount + add > maximum)
        add = maximum - amount;
    else if (amount + add < dialog->GetMinimum())
        add = dialog->GetMinimum() - amount;
    add = std::min<int64_t>(add, dialog->GetMoneyLeft());
    dialog->AddToAmount(static_cast<int32_t>(add));
    dialog->TakeFromMoneyLeft(static_cast<int32_t>(add));
    dialog->ShowAmounts(value);
}

void BetDollarButton::DoAltAction()
{
    const int32_t amount = dialog->GetAmount();
    int32_t take = std::min(value, amount);
    if (amount - take < dialog->GetMinimum())
        take = amount;
    dialog->TakeFromAmount(take);
    dialog->AddToMoneyLeft(take);
    dialog->ShowAmounts(value);
}
