/*
 * Decodes a font's words into a glyph table, then answers from it where a character lies in the
 * picture and how far it advances the line.
 */
#include "engine/kel/kelFontData.h"

#include <algorithm>

namespace
{
constexpr size_t kHeaderWords = 6;
constexpr size_t kWordsPerGlyph = 4;

uint16_t WordAt(const uint8_t* data, size_t index)
{
    return static_cast<uint16_t>(data[2 * index] | (data[2 * index + 1] << 8));
}
} // namespace

bool kelFontData::Read(const uint8_t* data, size_t size)
{
    Clear();
    const size_t words = data ? size / 2 : 0;
    if (words < kHeaderWords)
        return false;
    glyphPicture = WordAt(data, 0);
    extraColumns = WordAt(data, 1);
    extraRows = WordAt(data, 2);
    spacing = static_cast<int16_t>(WordAt(data, 3));
    lineHeight = static_cast<int16_t>(WordAt(data, 4));
    const size_t held = (words - kHeaderWords) / kWordsPerGlyph;
    // The smallest of the stated count, the table's size and the entries present: 54 bytes are 27
    // words, room for (27 - 6) / 4 = 5 entries at most.
    glyphCount = static_cast<uint16_t>(
        std::min({static_cast<size_t>(WordAt(data, 5)), static_cast<size_t>(kMaxGlyphs), held}));
    for (size_t c = 0; c < glyphCount; ++c)
    {
        const size_t at = kHeaderWords + kWordsPerGlyph * c;
        glyphs[c] = {WordAt(data, at), WordAt(data, at + 1), WordAt(data, at + 2),
                     WordAt(data, at + 3)};
    }
    return true;
}

Rect kelFontData::Source(uint8_t c) const
{
    const kelGlyph& glyph = glyphs[c];
    return {glyph.left, glyph.top, glyph.right + 1 + extraColumns, glyph.bottom + 1 + extraRows};
}

int32_t kelFontData::Advance(uint8_t c) const
{
    const kelGlyph& glyph = glyphs[c];
    // The edges are inclusive, hence the 1: left 10, right 14 and spacing 1 advance by 6. The
    // extra columns widen Source only.
    return glyph.right - glyph.left + 1 + spacing;
}
