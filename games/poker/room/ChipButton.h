#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class BetDialog;

// A button of the bet dialog worth a number of dollars: a click puts them into the amount and
// takes them from the money left, a right click does the reverse, with no limit; either leaves
// the value as the dialog's result. The chips and the dialog's own buttons are made from it.
class ChipButton : public kelButton
{
public:
    ChipButton(BetDialog* dialog, int32_t value) : dialog(dialog), value(value) {}

    void DoAction(int32_t unused) override;
    void DoAltAction() override;

    int32_t GetValue() const { return value; }

protected:
    BetDialog* dialog;
    int32_t value;
};
