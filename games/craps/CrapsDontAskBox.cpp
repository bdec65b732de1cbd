/*
 * Does all its setup in the constructor, on the plane passed in, so the dialog that makes the box
 * need only show, uncheck and delete it.
 */
#include "games/craps/CrapsDontAskBox.h"

namespace
{
constexpr int32_t kView = 1001;
constexpr int32_t kFont = 37;
constexpr int32_t kGap = 20;
constexpr int32_t kPriority = 1;
} // namespace

CrapsDontAskBox::CrapsDontAskBox(kelPlane* dialog, int32_t x, int32_t y) : kelCheckBox(0)
{
    SetPlane(dialog);
    SetLabel("Don't ask me again");
    SetLabelFonts(kFont, -1, -1);
    SetView(kView);
    SetLabelGap(kGap);
    InitButton(0, 0);
    SetPriority(kPriority);
    MoveTo(x, y);
}
