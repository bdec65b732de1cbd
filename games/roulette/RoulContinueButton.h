#pragma once

#include "engine/kel/kelButton.h"

// The continue dialog's button: the round goes on to pay the winners.
class RoulContinueButton : public kelButton
{
public:
    void DoAction(int32_t value) override;
};
