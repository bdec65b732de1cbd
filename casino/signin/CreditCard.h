#pragma once

#include "engine/kel/kelView.h"

#include <cstdint>

// The sign-in dialog's casino credit card, showing the chosen player's credit level.
class CreditCard : public kelView
{
public:
    static constexpr int32_t kSpecialCel = 7;

    // Never claims the event.
    int32_t HandleEvent(kelEvent& event) override;
};
