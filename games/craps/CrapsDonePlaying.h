#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

// The done dialog's button: the human's betting turn ends.
class CrapsDonePlaying : public kelButton
{
public:
    void DoAction(int32_t value) override;
};
