#pragma once

#include <cstdint>

// A colour as three bytes, red first.
struct kelColor
{
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};

// The framework's standard greys: control faces, and the light and dark lines of engraved frames.
inline constexpr kelColor kelColorFace{221, 221, 221};
inline constexpr kelColor kelColorHighlight{251, 251, 251};
inline constexpr kelColor kelColorShadow{161, 161, 161};
