#pragma once

#include "tools/art/Rgb.h"

#include <array>
#include <cstdint>
#include <vector>

// Writes a RIFF palette file: the 24-byte header (form, data chunk, version, entry count) and 256
// entries of red, green, blue and a zero flag byte.
class PalWriter
{
public:
    using Colours = std::array<Rgb, 256>;

    // The 8 x 8 x 4 cube the screen starts with: entry r x 32 + g x 4 + b, black first and
    // white last.
    static Colours Cube();
    static std::vector<std::uint8_t> Write(const Colours& colours);
};
