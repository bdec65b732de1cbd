#pragma once

#include "engine/kel/kelView.h"

// The wheel's backdrop during the spin: a click or a key on it ends the spin at once, with the
// number the start cel already fixed.
class RouletteWheelBackground : public kelView
{
public:
    int32_t HandleEvent(kelEvent& event) override;
};
