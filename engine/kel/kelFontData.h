#pragma once

#include "engine/platform/Rect.h"

#include <array>
#include <cstddef>
#include <cstdint>

// One glyph's rectangle inside the font's glyph picture; bottom and right inclusive.
struct kelGlyph
{
    uint16_t top = 0;
    uint16_t left = 0;
    uint16_t bottom = 0;
    uint16_t right = 0;

    // An entry no font set (past the font's glyph count) is all zero and draws nothing.
    bool IsEmpty() const { return top == 0 && left == 0 && bottom == 0 && right == 0; }
};

// A FONT resource read from its little-endian 16-bit words: the header, then one entry a
// character, the entry's index being the character's unsigned byte value.
class kelFontData
{
public:
    static constexpr int32_t kMaxGlyphs = 256;
    static constexpr uint8_t kCaret = '|';

    // Reads the header and as many entries as both the glyph count and the data hold; the rest
    // stay zero. Data too short for the header gives an all-zero font and false.
    bool Read(const uint8_t* data, size_t size);
    void Clear() { *this = kelFontData(); }

    // Where character `c` lies in the glyph picture, with the extra columns and rows.
    Rect Source(uint8_t c) const;
    int32_t Advance(uint8_t c) const;
    bool Draws(uint8_t c) const { return !glyphs[c].IsEmpty(); }

    uint16_t glyphPicture = 0;
    uint16_t extraColumns = 0;
    uint16_t extraRows = 0;
    int16_t spacing = 0;
    int16_t lineHeight = 0;
    uint16_t glyphCount = 0;
    std::array<kelGlyph, kMaxGlyphs> glyphs{};
};
