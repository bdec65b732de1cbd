#pragma once

#include "engine/kel/kelObject.h"

#include <cstdint>

class kelEvent;

// A screen object. For now only what the game object needs of one: a key handler receives the
// keyboard events through HandleEvent.
class kelFeature : public kelObject
{
public:
    // The claimed flag; a feature that acts on the event sets it.
    virtual int32_t HandleEvent(kelEvent& event) { return 0; }
};
