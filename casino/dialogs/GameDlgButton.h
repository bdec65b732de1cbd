#pragma once

#include "engine/kel/kelButton.h"

class CasinoGameDialog;

// The settings dialog's OK (0), Cancel (1) and Apply (2).
class GameDlgButton : public kelButton
{
public:
    static constexpr int32_t kOk = 0;
    static constexpr int32_t kCancel = 1;
    static constexpr int32_t kApply = 2;

    GameDlgButton(CasinoGameDialog* dialog, int32_t index) : dialog(dialog), index(index) {}
    // Enter anywhere in the dialog is OK.
    int32_t HandleEvent(kelEvent& event) override;
    void DoAction(int32_t unused) override;

    int32_t GetIndex() const { return index; }

private:
    CasinoGameDialog* dialog;
    int32_t index;
};
