#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class PokerDealersChoiceDialog;

// One game of the dealer's-choice list: the mark and the game's name beside it answer a click.
class PokerDealersChoiceButton : public kelButton
{
public:
    PokerDealersChoiceButton(PokerDealersChoiceDialog* dialog, int16_t index)
        : index(index), dialog(dialog)
    {
    }

    void DoAction(int32_t value) override;
    // The look changes the cel, so the hit width is kept apart from the picture's size.
    int32_t ContainsPoint(int32_t x, int32_t y) override;
    void SetHitWidth(int32_t width) { hitWidth = width; }

private:
    int16_t index;
    PokerDealersChoiceDialog* dialog;
    int32_t hitWidth = 0;
};
