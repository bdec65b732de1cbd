#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class WEXAnteDialog;

// One answer of the ante dialog: Ante or Sit Out.
class WEXAnteButton : public kelButton
{
public:
    WEXAnteButton(WEXAnteDialog* dialog, int32_t answer) : dialog(dialog), answer(answer) {}
    void DoAction(int32_t unused) override;

private:
    WEXAnteDialog* dialog;
    int32_t answer;
};
