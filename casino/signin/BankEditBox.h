#pragma once

#include "casino/dialogs/EditBox.h"

#include <cstdint>

// The starting bankroll of a new player: digits only, and under $5,000 unless the hidden large
// mode is on.
class BankEditBox : public EditBox
{
public:
    static constexpr int32_t kNormalLength = 4;
    static constexpr int32_t kLargeLength = 10;

    int32_t HandleEvent(kelEvent& event) override;

    // Lasts for the whole run, until switched again.
    static bool LargeMode;
};
