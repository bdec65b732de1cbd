#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

// The dice dialog's "Ok": the shooter keeps the dice as they are.
class CrapsDiceButton : public kelButton
{
public:
    void DoAction(int32_t value) override;
};
