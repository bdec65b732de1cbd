/*
 * Holds a cel as a row-major grid of pixels, each with its own kind, and draws into it. The
 * constructor fixes the size and makes every pixel transparent. SetOpaque, Cover and Stamp test
 * Contains before they write, because At itself checks no bounds.
 */
#include "tools/art/CelImage.h"

#include <stdexcept>

namespace
{

// Cel sizes and offsets are signed 16-bit fields in the picture format.
constexpr int kLargestSide = 32767;

// Adding 127 before the division rounds to the nearest value: 1 over 0 at coverage 128 gives 255 /
// 255 = 1, where plain division would give 0.
std::uint8_t Mix(std::uint8_t under, std::uint8_t over, int coverage)
{
    return static_cast<std::uint8_t>((under * (255 - coverage) + over * coverage + 127) / 255);
}

} // namespace

CelImage::CelImage(int width, int height, int offsetX, int offsetY)
    : width_(width), height_(height), offsetX_(offsetX), offsetY_(offsetY)
{
    if (width < 0 || height < 0 || width > kLargestSide || height > kLargestSide)
    {
        throw std::invalid_argument("cel size out of range");
    }
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

void CelImage::SetOpaque(int x, int y, Rgb colour)
{
    if (Contains(x, y))
    {
        At(x, y) = {colour, PixelKind::Opaque, 255};
    }
}

void CelImage::Cover(int x, int y, Rgb colour, int coverage)
{
    if (!Contains(x, y) || coverage <= 0)
    {
        return;
    }
    if (coverage >= 255)
    {
        SetOpaque(x, y, colour);
        return;
    }
    ImagePixel& pixel = At(x, y);
    if (pixel.kind == PixelKind::Opaque)
    {
        pixel.colour = {Mix(pixel.colour.r, colour.r, coverage),
                        Mix(pixel.colour.g, colour.g, coverage),
                        Mix(pixel.colour.b, colour.b, coverage)};
        return;
    }
    // Over a transparent or translucent pixel: the usual "over" rule, the new colour's share
    // being its coverage out of the combined alpha.
    const int under = pixel.kind == PixelKind::Translucent ? pixel.alpha : 0;
    // Coverage 128 over alpha 128 gives alpha 128 + 63 = 191 and share 128 * 255 / 191 = 170.
    // Coverage is above 0 here, so alpha is too and the division is defined.
    const int alpha = coverage + under * (255 - coverage) / 255;
    const int share = coverage * 255 / alpha;
    pixel = {{Mix(pixel.colour.r, colour.r, share), Mix(pixel.colour.g, colour.g, share),
              Mix(pixel.colour.b, colour.b, share)},
             PixelKind::Translucent,
             static_cast<std::uint8_t>(alpha)};
}

// Copies kind and alpha along with the colour, so a translucent pixel replaces what is under it
// instead of mixing with it.
void CelImage::Stamp(const CelImage& other, int x, int y)
{
    for (int row = 0; row < other.Height(); ++row)
    {
        for (int column = 0; column < other.Width(); ++column)
        {
            const ImagePixel& pixel = other.At(column, row);
            if (pixel.kind != PixelKind::Transparent && Contains(x + column, y + row))
            {
                At(x + column, y + row) = pixel;
            }
        }
    }
}
