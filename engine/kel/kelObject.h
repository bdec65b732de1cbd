#pragma once

#include "engine/platform/Object.h"

// Root of the scene framework's classes.
class kelObject : public Object
{
public:
    ~kelObject() override = default;
};
