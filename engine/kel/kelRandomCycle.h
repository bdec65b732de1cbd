#pragma once

#include "engine/kel/kelCycle.h"

// Shows a random cel other than cel 0 each period, without end.
class kelRandomCycle : public kelCycle
{
public:
    void Update() override;
};
