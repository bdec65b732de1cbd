#include "engine/platform/Rect.h"

#include <algorithm>

namespace
{
// Intersects `clipped` with its bounds and moves each edge of `follower` as far as the same edge
// of `clipped` moved.
void ClipAndFollow(Rect& clipped, const Rect& bounds, Rect& follower)
{
    const Rect before = clipped;
    clipped.left = std::max(clipped.left, bounds.left);
    clipped.top = std::max(clipped.top, bounds.top);
    clipped.right = std::min(clipped.right, bounds.right);
    clipped.bottom = std::min(clipped.bottom, bounds.bottom);
    follower.left += clipped.left - before.left;
    follower.top += clipped.top - before.top;
    follower.right += clipped.right - before.right;
    follower.bottom += clipped.bottom - before.bottom;
}
} // namespace

void ClipRectPair(Rect& a, const Rect& aBounds, Rect& b, const Rect& bBounds)
{
    if (a.Width() == b.Width())
    {
        ClipAndFollow(b, bBounds, a);
        if (!a.IsEmpty())
        {
            ClipAndFollow(a, aBounds, b);
            if (!b.IsEmpty())
                return;
        }
    }
    a = b = Rect{};
}
