#pragma once

#include "engine/kel/kelRadioButton.h"

// A new player's bankroll choice: the default $5,000 or a typed amount.
class BankRadioButton : public kelRadioButton
{
public:
    static constexpr int32_t kDefault = 0;
    static constexpr int32_t kOther = 1;

    using kelRadioButton::kelRadioButton;

    void DoAction(int32_t value) override;
};
