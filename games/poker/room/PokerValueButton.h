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
    // A radio mark's caption is part of the dialog's picture: the mark answers clicks over the
    // caption's width, whatever the cel's own size.
    int32_t ContainsPoint(int32_t x, int32_t y) override
    {
        const Rect& box = GetRect();
        if (hitWidth == 0 || !IsVisible())
            return kelButton::ContainsPoint(x, y);
        return y >= box.top && y <= box.bottom && x >= box.left &&
               (x <= box.right || x < box.left + hitWidth);
    }
    void SetHitWidth(int32_t width) { hitWidth = width; }
    // The radio looks: a filled mark when selected.
    void ShowSelected(bool selected)
    {
        if (selected)
            SetLookCels(2, 3, 2, 2);
        else
            SetLookCels(0, 1, 1, 0);
    }
    int16_t GetValue() const { return value; }

private:
    int16_t value;
    Dialog* dialog;
    int32_t hitWidth = 0;
};
