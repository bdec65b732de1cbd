#pragma once

#include "engine/kel/kelView.h"

#include <cstdint>

// One of the six dice of the dice dialog: a click picks it.
class CrapsDialogDice : public kelView
{
public:
    // Never claims the event.
    int32_t HandleEvent(kelEvent& event) override;
};
