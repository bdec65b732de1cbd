/*
 * An OK button that holds a pointer to its dialog, which the action hides.
 */
#pragma once

#include "engine/kel/kelButton.h"

class EndOfGameDialog;

class EndOfGameOKButton : public kelButton
{
public:
    explicit EndOfGameOKButton(EndOfGameDialog* dialog) : dialog(dialog) {}

    void DoAction(int32_t value) override;

private:
    EndOfGameDialog* dialog;
};
