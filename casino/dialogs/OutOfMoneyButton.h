#pragma once

#include "engine/kel/kelButton.h"

class OutOfMoneyDialog;

// The broke player's OK: applies the checked way on.
class OutOfMoneyButton : public kelButton
{
public:
    explicit OutOfMoneyButton(OutOfMoneyDialog* dialog) : dialog(dialog) {}
    void DoAction(int32_t value) override;

private:
    OutOfMoneyDialog* dialog;
};
