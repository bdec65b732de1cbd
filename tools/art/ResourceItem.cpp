#include "tools/art/ResourceItem.h"

#include <cstdint>

bool ClickShape::Contains(int x, int y, int width, int height) const
{
    switch (kind)
    {
        case Kind::Rect:
            return x >= 0 && y >= 0 && x < width && y < height;
        case Kind::Inset:
            return x >= left && y >= top && x < width - right && y < height - bottom;
        case Kind::Notch:
            return x >= 0 && y >= 0 && x < width && y < height && (x >= left || y >= top);
        case Kind::Ellipse:
        {
            // Pixel centres inside the ellipse that touches the cel's four sides, in integers:
            // ((2x + 1 - w) / w)^2 + ((2y + 1 - h) / h)^2 <= 1.
            const std::int64_t w = width;
            const std::int64_t h = height;
            const std::int64_t dx = 2 * x + 1 - w;
            const std::int64_t dy = 2 * y + 1 - h;
            return x >= 0 && y >= 0 && x < width && y < height &&
                   dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
        }
    }
    return false;
}
