#pragma once

#include "tools/art/CelImage.h"
#include "tools/art/Rgb.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

// The 256-colour palette of one picture. Colours are taken exactly, in the order the pixels first
// use them; a picture with more colours than that falls back to a fixed 3-3-2 colour cube, so the
// result never depends on anything but the pixels.
class PaletteBuilder
{
public:
    static constexpr int kSize = 256;

    explicit PaletteBuilder(const std::vector<const CelImage*>& cels);

    const std::array<Rgb, kSize>& Colours() const { return colours_; }
    std::uint8_t IndexOf(Rgb colour) const;

private:
    static std::uint32_t Key(Rgb colour) { return colour.r << 16 | colour.g << 8 | colour.b; }

    bool exact_ = true;
    std::array<Rgb, kSize> colours_{};
    std::map<std::uint32_t, std::uint8_t> indexes_;
};
