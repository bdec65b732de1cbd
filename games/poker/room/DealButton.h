/*
 * A button that keeps a pointer to its deal dialog, which the action hides.
 */
#pragma once

#include "engine/kel/kelButton.h"

class DealDialog;

// Deals the next hand.
class DealButton : public kelButton
{
public:
    explicit DealButton(DealDialog* dialog) : dialog(dialog) {}

    void DoAction(int32_t value) override;

private:
    DealDialog* dialog;
};
