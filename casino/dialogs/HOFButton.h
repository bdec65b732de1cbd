#pragma once

#include "engine/kel/kelButton.h"

// "Winners": the hall of fame.
class HOFButton : public kelButton
{
public:
    void DoAction(int32_t value) override;
};
