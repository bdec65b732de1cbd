#include "engine/platform/sdl/PictureLayout.h"

#include <algorithm>

namespace
{
// Rounds toward minus infinity, so that the border's last columns left of the picture are -1
// and not 0. In 64 bits, so that no window point can overflow.
int32_t PicturePixel(int32_t windowPoint, int32_t start, int32_t scale)
{
    const int64_t offset = int64_t{windowPoint} - start;
    const int64_t pixel = offset >= 0 ? offset / scale : -((-offset + scale - 1) / scale);
    return static_cast<int32_t>(pixel);
}
} // namespace

PictureLayout PictureLayout::Fit(int32_t windowWidth, int32_t windowHeight)
{
    PictureLayout layout;
    layout.scale =
        std::max(1, std::min(windowWidth / kPictureWidth, windowHeight / kPictureHeight));
    // In 64 bits, so that no size the system reports can overflow.
    layout.left = static_cast<int32_t>(
        std::max<int64_t>(0, (int64_t{windowWidth} - kPictureWidth * layout.scale) / 2));
    layout.top = static_cast<int32_t>(
        std::max<int64_t>(0, (int64_t{windowHeight} - kPictureHeight * layout.scale) / 2));
    return layout;
}

int32_t PictureLayout::PictureX(int32_t windowX) const
{
    return PicturePixel(windowX, left, scale);
}

int32_t PictureLayout::PictureY(int32_t windowY) const
{
    return PicturePixel(windowY, top, scale);
}
