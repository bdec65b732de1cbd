#pragma once

#include "engine/kel/kelFeature.h"

#include <cstdint>

// A place relative to a seat, a plaque or a card.
struct PokerOffset
{
    int32_t x;
    int32_t y;
};

// Shows or hides a view the table may not have made yet.
inline void ShowPokerFeature(kelFeature* feature, bool shown)
{
    if (!feature)
        return;
    if (shown)
        feature->Show();
    else
        feature->Hide();
}
