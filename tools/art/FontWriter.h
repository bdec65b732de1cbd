#pragma once

#include "tools/art/CelImage.h"
#include "tools/art/ResourceItem.h"

#include <cstdint>
#include <string>
#include <vector>

// Rasterises a font for the game's text: every character byte 0 to 255 (read as Windows-1252)
// gets a rectangle in one glyph sheet, the sheet becomes loop 0, cel 0 of the glyph picture, and
// the FONT resource lists the rectangles.
class FontWriter
{
public:
    struct Result
    {
        std::vector<std::uint8_t> font; // the FONT resource
        CelImage sheet;                 // the glyph picture's only cel
    };

    static Result Write(const FontItem& item, const std::string& fontFolder);
};
