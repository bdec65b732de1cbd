#pragma once

#include "engine/kel/kelButton.h"

class LoansDialog;

// The loans window's buttons: take a loan, repay it, close.
class LoansButton : public kelButton
{
public:
    static constexpr int32_t kTake = 0;
    static constexpr int32_t kRepay = 1;
    static constexpr int32_t kClose = 2;

    LoansButton(LoansDialog* dialog, int32_t index) : dialog(dialog), index(index) {}
    void DoAction(int32_t value) override;

private:
    LoansDialog* dialog;
    int32_t index;
};
