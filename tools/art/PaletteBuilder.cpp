/*
 * Gathers the distinct colours of a picture's visible pixels. The constructor does all the work,
 * and exact_ then decides whether IndexOf searches the map or computes a cube index.
 */
#include "tools/art/PaletteBuilder.h"

namespace
{

// The 3-3-2 cube: three bits of red, three of green, two of blue; each level spread over 0..255.
std::uint8_t CubeIndex(Rgb colour)
{
    // Red 255, green 128, blue 64 gives 224 + 16 + 1 = 241, which CubeColour turns into 255, 145,
    // 85.
    return static_cast<std::uint8_t>((colour.r >> 5) << 5 | (colour.g >> 5) << 2 | colour.b >> 6);
}

Rgb CubeColour(int index)
{
    return {static_cast<std::uint8_t>((index >> 5) * 255 / 7),
            static_cast<std::uint8_t>(((index >> 2) & 7) * 255 / 7),
            static_cast<std::uint8_t>((index & 3) * 255 / 3)};
}

} // namespace

PaletteBuilder::PaletteBuilder(const std::vector<const CelImage*>& cels)
{
    for (const CelImage* cel : cels)
    {
        for (int y = 0; y < cel->Height(); ++y)
        {
            for (int x = 0; x < cel->Width(); ++x)
            {
                const ImagePixel& pixel = cel->At(x, y);
                if (pixel.kind == PixelKind::Transparent || indexes_.contains(Key(pixel.colour)))
                {
                    continue;
                }
                // Reached at the 257th distinct colour; the cube overwrites the whole table, and
                // IndexOf stops consulting the map.
                if (indexes_.size() == kSize)
                {
                    exact_ = false;
                    for (int i = 0; i < kSize; ++i)
                    {
                        colours_[i] = CubeColour(i);
                    }
                    return;
                }
                // The map's size is the next free index, so the colour is stored before the map
                // grows.
                colours_[indexes_.size()] = pixel.colour;
                indexes_.emplace(Key(pixel.colour), static_cast<std::uint8_t>(indexes_.size()));
            }
        }
    }
}

std::uint8_t PaletteBuilder::IndexOf(Rgb colour) const
{
    if (!exact_)
    {
        return CubeIndex(colour);
    }
    const auto found = indexes_.find(Key(colour));
    return found == indexes_.end() ? 0 : found->second;
}
