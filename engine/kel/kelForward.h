#pragma once

#include "engine/kel/kelCycle.h"

// Steps the cel forward each period and wraps to cel 0: it never ends and never wakes anyone.
class kelForward : public kelCycle
{
public:
    explicit kelForward(kelScript* caller = nullptr);

    void Update() override;
    // The wrap.
    void EndCycle() override;
};
