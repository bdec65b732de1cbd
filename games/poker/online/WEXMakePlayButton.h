#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class WEXMakePlayDialog;

// One play of the make-play dialog: check or call, open or raise, or fold.
class WEXMakePlayButton : public kelButton
{
public:
    WEXMakePlayButton(WEXMakePlayDialog* dialog, int32_t answer) : dialog(dialog), answer(answer) {}
    void DoAction(int32_t unused) override;

private:
    WEXMakePlayDialog* dialog;
    int32_t answer;
};
