/*
 * Opens one font file at one pixel size through FreeType and turns its glyphs into coverage
 * bitmaps that the caller owns. The constructor sets up library, face and size in that order and
 * throws if a step fails. Render loads a glyph into the slot that the face reuses and copies it
 * out before the next load overwrites it.
 */
#include "tools/art/GlyphRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

// Owns the FreeType objects, so a constructor that throws half way still releases what it had
// opened.
struct GlyphRasterizer::Handles
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // The face is released before the library that made it.
    ~Handles()
    {
        if (face)
        {
            FT_Done_Face(face);
        }
        if (library)
        {
            FT_Done_FreeType(library);
        }
    }
};

namespace
{

// FreeType's metrics count 64ths of a pixel, and a started pixel counts as a whole one: 64 gives
// 1, 65 gives 2.
int RoundUpPixels(FT_Pos value)
{
    return static_cast<int>((value + 63) >> 6);
}

} // namespace

GlyphRasterizer::GlyphRasterizer(const std::string& fontFile, int pixelSize)
    : handles_(std::make_unique<Handles>())
{
    if (FT_Init_FreeType(&handles_->library) != 0)
    {
        throw std::runtime_error("FreeType does not start");
    }
    if (FT_New_Face(handles_->library, fontFile.c_str(), 0, &handles_->face) != 0)
    {
        throw std::runtime_error("cannot open the font " + fontFile);
    }
    if (FT_Set_Pixel_Sizes(handles_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0)
    {
        throw std::runtime_error("the font " + fontFile + " has no size " +
                                 std::to_string(pixelSize));
    }
    ascent_ = RoundUpPixels(handles_->face->size->metrics.ascender);
    descent_ = RoundUpPixels(-handles_->face->size->metrics.descender);
}

// Defaulted here because the unique_ptr needs the complete Handles type to delete it.
GlyphRasterizer::~GlyphRasterizer() = default;

GlyphRasterizer::Glyph GlyphRasterizer::Render(char32_t codePoint) const
{
    FT_Face face = handles_->face;
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0)
    {
        return {};
    }
    const FT_GlyphSlot slot = face->glyph;
    Glyph glyph;
    // Rounds to the nearest pixel: 95 gives 1, 96 gives 2.
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    // A space has an advance and no bitmap; anything but 8-bit grey is not ours to read.
    if (slot->bitmap.width == 0 || slot->bitmap.rows == 0 ||
        slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
    {
        return glyph;
    }
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(slot->bitmap.width);
    glyph.height = static_cast<int>(slot->bitmap.rows);
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y)
    {
        // Rows are pitch bytes apart, which can be more than the width.
        const unsigned char* row =
            slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch;
        for (int x = 0; x < glyph.width; ++x)
        {
            glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] = row[x];
        }
    }
    return glyph;
}

int GlyphRasterizer::TextWidth(const std::string& asciiText) const
{
    int width = 0;
    for (char c : asciiText)
    {
        width += Render(static_cast<unsigned char>(c)).advance;
    }
    return width;
}
