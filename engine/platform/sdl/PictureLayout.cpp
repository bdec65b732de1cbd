#include "engine/platform/sdl/PictureLayout.h"

#include <algorithm>

namespace
{
// Rounds toward minus infinity, so that the border's last columns left of the picture are -1
// and not 0.
int32_t FloorDivide(int32_t value, int32_t divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}
} // namespace

PictureLayout PictureLayout::Fit(int32_t windowWidth, int32_t windowHeight)
{
    PictureLayout layout;
    layout.scale =
        std::max(1, std::min(windowWidth / kPictureWidth, windowHeight / kPictureHeight));
    layout.left = std::max(0, (windowWidth - kPictureWidth * layout.scale) / 2);
    layout.top = std::max(0, (windowHeight - kPictureHeight * layout.scale) / 2);
    return layout;
}

int32_t PictureLayout::PictureX(int32_t windowX) const
{
    return FloorDivide(windowX - left, scale);
}

int32_t PictureLayout::PictureY(int32_t windowY) const
{
    return FloorDivide(windowY - top, scale);
}
