#pragma once

#include <algorithm>
#include <cstdint>

// The three ways a colour meets a frame-buffer pixel, channel by channel (blue, green, red; the
// fourth byte of the pixel is kept). Colour and pixel are both in frame-buffer order; `alpha` is
// 0 to 255. The arithmetic is exact to the pixel: pictures and fills must look the same
// whichever path draws them.

namespace pixel_detail
{
inline int32_t Channel(uint32_t value, int shift)
{
    return static_cast<int32_t>((value >> shift) & 0xFF);
}

// Applies `op` (d, k) to the three colour channels of the pixel, written out channel by channel
// since this runs for every translucent pixel drawn.
template <typename Op> inline uint32_t EachChannel(uint32_t pixel, uint32_t colour, Op op)
{
    return (pixel & 0xFF000000u) |
           static_cast<uint32_t>(op(Channel(pixel, 0), Channel(colour, 0))) |
           static_cast<uint32_t>(op(Channel(pixel, 8), Channel(colour, 8))) << 8 |
           static_cast<uint32_t>(op(Channel(pixel, 16), Channel(colour, 16))) << 16;
}
} // namespace pixel_detail

// d - ((d - k) x a >> 8), the shift arithmetic on the signed difference.
inline uint32_t BlendTowardColour(uint32_t pixel, uint32_t colour, int32_t alpha)
{
    return pixel_detail::EachChannel(
        pixel, colour, [alpha](int32_t d, int32_t k) { return d - (((d - k) * alpha) >> 8); });
}

// min (255, d + (k x a >> 8)).
inline uint32_t AddColour(uint32_t pixel, uint32_t colour, int32_t alpha)
{
    return pixel_detail::EachChannel(pixel, colour,
                                     [alpha](int32_t d, int32_t k)
                                     { return std::min(255, d + ((k * alpha) >> 8)); });
}

// max (0, (255 - ((255 - k) x a >> 8)) x d >> 8).
inline uint32_t MultiplyColour(uint32_t pixel, uint32_t colour, int32_t alpha)
{
    return pixel_detail::EachChannel(
        pixel, colour,
        [alpha](int32_t d, int32_t k)
        { return std::max(0, ((255 - (((255 - k) * alpha) >> 8)) * d) >> 8); });
}
