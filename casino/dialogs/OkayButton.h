#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class ControlsDialog;

// The preferences' OK: the choices are applied and the dialog closes.
class OkayButton : public kelButton
{
public:
    explicit OkayButton(ControlsDialog* dialog) : dialog(dialog) {}
    void DoAction(int32_t value) override;

private:
    ControlsDialog* dialog;
};
