/*
 * Turns a press into the dialog's Confirm() or Cancel(); the dialog owns both buttons, so the
 * pointer back to it is never deleted here.
 */
#pragma once

#include "engine/kel/kelButton.h"

class TournDialog;

// The entry dialog's OK (value 0) and Cancel (value 1).
class TournButton : public kelButton
{
public:
    static constexpr int32_t kOk = 0;
    static constexpr int32_t kCancel = 1;

    TournButton(TournDialog* dialog, int32_t value) : dialog(dialog), value(value) {}
    int32_t HandleEvent(kelEvent& event) override;
    void DoAction(int32_t unused) override;

private:
    TournDialog* dialog;
    int32_t value;
};
