#pragma once

#include "engine/kel/kelCycleTo.h"

// Runs the cel forward to the last cel of the loop.
class kelEndLoop : public kelCycleTo
{
public:
    explicit kelEndLoop(kelScript* caller = nullptr) : kelCycleTo(0, caller) {}

    void Init(kelProp* newClient) override;
};
