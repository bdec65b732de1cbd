#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class ControlsDialog;

// The preferences' Cancel: the dialog closes and nothing changes.
class CancelButton : public kelButton
{
public:
    explicit CancelButton(ControlsDialog* dialog) : dialog(dialog) {}
    void DoAction(int32_t value) override;

private:
    ControlsDialog* dialog;
};
