/*
 * Declares the notice's button, which calls back into the dialog it was made for.
 */
#pragma once

#include "engine/kel/kelButton.h"

class RepayLoanDialog;

// "Agreed.": the notice's only answer.
class RepayLoanButton : public kelButton
{
public:
    explicit RepayLoanButton(RepayLoanDialog* dialog) : dialog(dialog) {}
    void DoAction(int32_t value) override;

private:
    // Not owned: the dialog deletes this button.
    RepayLoanDialog* dialog;
};
