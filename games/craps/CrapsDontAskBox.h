#pragma once

#include "engine/kel/kelCheckBox.h"

#include <cstdint>

class kelPlane;

// "Don't ask me again" on a craps dialog: made unchecked on the dialog at the given place.
class CrapsDontAskBox : public kelCheckBox
{
public:
    CrapsDontAskBox(kelPlane* dialog, int32_t x, int32_t y);
};
