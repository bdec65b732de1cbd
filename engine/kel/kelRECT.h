#pragma once

#include "engine/kel/kelObject.h"
#include "engine/platform/Rect.h"

// One record of the window's dirty list.
class kelRECT : public kelObject
{
public:
    explicit kelRECT(const Rect& rect) : rect(rect) {}

    Rect rect;
};
