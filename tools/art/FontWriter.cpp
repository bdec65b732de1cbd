#include "tools/art/FontWriter.h"

#include "engine/platform/CodePage1252.h"
#include "tools/art/ByteWriter.h"
#include "tools/art/GlyphRasterizer.h"

#include <array>

namespace
{

constexpr int kGlyphCount = 256;
constexpr int kSheetWidth = 512;
// Each glyph's rectangle is drawn one column wider than its advance, so that ink reaching just
// past the advance (the right side of a "y" or an italic stroke) is not cut off; sheet cells leave
// that column free for it.
constexpr int kExtraColumns = 1;
// Characters without ink or width point at the sheet's first two columns, which stay empty.
constexpr int kFirstCellX = 2;

char32_t CodePoint(int byte)
{
    if (byte < 32 || byte == 127)
    {
        return 0; // control characters, the newline among them, draw nothing
    }
    return CharacterOf1252(static_cast<std::uint8_t>(byte));
}

struct Cell
{
    int top = 0;
    int left = 1;
    int bottom = 0;
    int right = 0; // right < left: no width
};

void DrawGlyph(CelImage& sheet, const GlyphRasterizer::Glyph& glyph, int cellX, int cellY,
               int ascent, int lineHeight, Rgb colour)
{
    const int originY = cellY + ascent - glyph.top;
    const int originX = cellX + glyph.left;
    for (int y = 0; y < glyph.height; ++y)
    {
        for (int x = 0; x < glyph.width; ++x)
        {
            const int sheetX = originX + x;
            const int sheetY = originY + y;
            if (sheetX < cellX || sheetX >= cellX + glyph.advance + kExtraColumns ||
                sheetY < cellY || sheetY >= cellY + lineHeight)
            {
                continue;
            }
            sheet.Cover(sheetX, sheetY, colour,
                        glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x]);
        }
    }
}

} // namespace

FontWriter::Result FontWriter::Write(const FontItem& item, const std::string& fontFolder)
{
    const GlyphRasterizer face(fontFolder + "/" + item.face, item.pixelSize);
    const int lineHeight = face.LineHeight();

    std::array<GlyphRasterizer::Glyph, kGlyphCount> glyphs;
    std::array<Cell, kGlyphCount> cells;
    int x = kFirstCellX;
    int y = 0;
    for (int c = 0; c < kGlyphCount; ++c)
    {
        const char32_t codePoint = CodePoint(c);
        glyphs[c] = codePoint == 0 ? GlyphRasterizer::Glyph{} : face.Render(codePoint);
        cells[c].bottom = lineHeight - 1;
        if (glyphs[c].advance <= 0)
        {
            continue;
        }
        const int cellWidth = glyphs[c].advance + kExtraColumns;
        if (x + cellWidth > kSheetWidth)
        {
            x = 0;
            y += lineHeight;
        }
        cells[c] = {y, x, y + lineHeight - 1, x + glyphs[c].advance - 1};
        x += cellWidth;
    }

    CelImage sheet(kSheetWidth, y + lineHeight);
    ByteWriter font;
    font.U16(static_cast<std::uint16_t>(item.glyphPicture));
    font.U16(kExtraColumns);
    font.U16(0);
    font.U16(static_cast<std::uint16_t>(item.spacing));
    font.U16(static_cast<std::uint16_t>(lineHeight + item.leading));
    font.U16(kGlyphCount);
    for (int c = 0; c < kGlyphCount; ++c)
    {
        if (cells[c].right >= cells[c].left)
        {
            DrawGlyph(sheet, glyphs[c], cells[c].left, cells[c].top, face.Ascent(), lineHeight,
                      item.colour);
        }
        font.U16(static_cast<std::uint16_t>(cells[c].top));
        font.U16(static_cast<std::uint16_t>(cells[c].left));
        font.U16(static_cast<std::uint16_t>(cells[c].bottom));
        font.U16(static_cast<std::uint16_t>(cells[c].right));
    }
    return {font.Take(), std::move(sheet)};
}
