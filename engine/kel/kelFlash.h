#pragma once

#include "engine/kel/kelCycle.h"

#include <cstdint>

// Hides and shows its prop in turn each period: `count` shows, or for ever.
class kelFlash : public kelCycle
{
public:
    kelFlash(int32_t count, bool stayVisible, bool forever);

    void Update() override;
    // Hides the prop unless it is to stay visible.
    void EndCycle() override;

private:
    int32_t count;
    bool stayVisible;
    bool forever;
};
