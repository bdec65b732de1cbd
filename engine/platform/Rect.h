#pragma once

#include <cstdint>

// A rectangle in pixels: right and bottom lie one past the last column and row.
struct Rect
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Clips two rectangles of equal size, one in each of two coordinate spaces, each to its own
// bounds, moving every edge of the other by the same amount so that they stay in step (the
// destination and source of a copy). Rectangles of different widths, and rectangles clipped away,
// both come back empty.
void ClipRectPair(Rect& a, const Rect& aBounds, Rect& b, const Rect& bBounds);
