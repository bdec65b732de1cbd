#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class PaigowDoneDialog;

// The pai gow dialog's "Continue": confirms the two-card hand or starts the next round.
class PaigowDonePlaying : public kelButton
{
public:
    explicit PaigowDonePlaying(PaigowDoneDialog* dialog) : dialog(dialog) {}

    void DoAction(int32_t value) override;

private:
    PaigowDoneDialog* dialog;
};
