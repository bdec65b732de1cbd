#pragma once

#include "engine/kel/kelButton.h"

class AnteDialog;

// Antes: the seat plays the coming hand.
class AnteButton : public kelButton
{
public:
    explicit AnteButton(AnteDialog* dialog) : dialog(dialog) {}

    void DoAction(int32_t value) override;

private:
    AnteDialog* dialog;
};
