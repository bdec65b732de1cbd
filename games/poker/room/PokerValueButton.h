#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

// A button of a poker dialog that only tells its dialog which of its buttons was pressed: the
// dialog keeps every rule, so one kind of button serves each row of cards or choices.
template <class Dialog> class PokerValueButton : public kelButton
{
public:
    PokerValueButton(Dialog* dialog, int16_t value) : value(value), dialog(dialog) {}

    void DoAction(int32_t) override { dialog->Press(value); }
    int16_t GetValue() const { return value; }

private:
    int16_t value;
    Dialog* dialog;
};
