/*
 * Declares a button that passes its click on to the ante dialog it was built with.
 */
#pragma once

#include "engine/kel/kelButton.h"

class AnteDialog;

// Sits the coming hand out.
class NoAnteButton : public kelButton
{
public:
    explicit NoAnteButton(AnteDialog* dialog) : dialog(dialog) {}

    void DoAction(int32_t value) override;

private:
    // Borrowed: this class does not delete it.
    AnteDialog* dialog;
};
