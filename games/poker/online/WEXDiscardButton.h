#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class WEXDiscardDialog;

// One card of the draw: a click holds it or marks it for discard.
class WEXDiscardButton : public kelButton
{
public:
    WEXDiscardButton(WEXDiscardDialog* dialog, int32_t index) : dialog(dialog), index(index) {}
    void DoAction(int32_t unused) override;

private:
    WEXDiscardDialog* dialog;
    int32_t index;
};
