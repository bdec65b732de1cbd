#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

// "Continue": the round goes on from its pause after a payout.
class CrapsContinueButton : public kelButton
{
public:
    void DoAction(int32_t value) override;
};
