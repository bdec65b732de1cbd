/*
 * Declares a button that keeps its dialog, so its action can hide the box and read the tick.
 */
#pragma once

#include "engine/kel/kelButton.h"

class BjDoneDialog;

// "Continue" of the round-over pause.
class BjDonePlaying : public kelButton
{
public:
    explicit BjDonePlaying(BjDoneDialog* dialog) : dialog(dialog) {}

    void DoAction(int32_t value) override;

private:
    BjDoneDialog* dialog;
};
