#pragma once

#include <algorithm>
#include <cstdint>

// A rectangle of the screen, of a plane or of a picture: right and bottom lie one past the last
// column and row.
struct Rect
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    Rect Offset(int32_t dx, int32_t dy) const
    {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    bool operator==(const Rect&) const = default;
};

// Empty (all zero) when the two do not overlap; rectangles that only touch do not overlap.
inline Rect Intersection(const Rect& a, const Rect& b)
{
    const Rect common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
    return common.IsEmpty() ? Rect{} : common;
}

inline bool Overlaps(const Rect& a, const Rect& b)
{
    return !Intersection(a, b).IsEmpty();
}

// The smallest rectangle holding both; an empty one adds nothing.
inline Rect BoundingUnion(const Rect& a, const Rect& b)
{
    if (a.IsEmpty())
        return b.IsEmpty() ? Rect{} : b;
    if (b.IsEmpty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Clips two rectangles of equal size, one in each of two coordinate spaces, each to its own
// bounds, moving every edge of the other by the same amount so that they stay in step (the
// destination and source of a copy). Rectangles of different widths, and rectangles clipped away,
// both come back empty.
void ClipRectPair(Rect& a, const Rect& aBounds, Rect& b, const Rect& bBounds);
