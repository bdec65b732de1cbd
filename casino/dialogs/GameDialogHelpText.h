#pragma once

#include "engine/kel/kelText.h"

class CasinoGameDialog;

// The settings dialog's help line: what the control under the mouse does, on the Controls
// page. It never claims an event.
class GameDialogHelpText : public kelText
{
public:
    explicit GameDialogHelpText(CasinoGameDialog* dialog) : dialog(dialog) {}
    int32_t HandleEvent(kelEvent& event) override;

private:
    CasinoGameDialog* dialog;
};
