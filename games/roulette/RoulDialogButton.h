#pragma once

#include "engine/kel/kelButton.h"
#include "engine/kel/kelPlane.h"

#include <cstdint>

// The one button of the table's two pacing dialogs: the dialog button's picture and fonts, its
// four looks from cel 4, above the dialog's picture.
template <class Button> Button* MakeRoulDialogButton(kelPlane* dialog)
{
    constexpr int32_t kView = 1003;
    auto* button = new Button;
    button->SetPlane(dialog);
    button->SetLabelFonts(35, 36, -1);
    button->SetView(kView);
    button->InitButton(0, 0);
    button->SetLookCels(4, 5, 6, 7);
    button->SetPriority(1);
    return button;
}
