/*
 * Writes one small font and checks its table of 16-bit words against the glyph sheet drawn with
 * it. The table is six header words followed by four words for each of 256 characters, giving that
 * character's rectangle on the sheet. Word and Glyph decode the table, and HasInk looks up the
 * pixels a rectangle covers. The fixture writes the font anew for each test.
 */
#include "tools/art/FontWriter.h"

#include "tests/tools/LittleEndian.h"

#include <gtest/gtest.h>

namespace
{

struct GlyphRect
{
    // In the order the table stores them, which Glyph relies on when it fills the struct by
    // position. All four edges are inclusive.
    int top, left, bottom, right;
    // Left 12 and right 18 give 7; a character without width has its right edge one before its
    // left, which gives 0.
    int Advance() const { return right - left + 1; }
};

class FontWriterTest : public testing::Test
{
protected:
    FontWriterTest() : result_(FontWriter::Write(Item(), TAVRIN_ART_FONT_DIR)) {}

    static FontItem Item()
    {
        FontItem item;
        item.number = 2;
        item.glyphPicture = 1702;
        item.face = "DejaVuSans.ttf";
        item.pixelSize = 11;
        item.colour = {10, 20, 30};
        item.spacing = -1;
        item.leading = 2;
        return item;
    }

    int Word(int i) const { return U16At(result_.font, 2 * static_cast<std::size_t>(i)); }
    GlyphRect Glyph(int c) const
    {
        // For 'A', 65, the entry is words 266 to 269.
        return {Word(6 + 4 * c), Word(7 + 4 * c), Word(8 + 4 * c), Word(9 + 4 * c)};
    }
    bool HasInk(const GlyphRect& r) const
    {
        for (int y = r.top; y <= r.bottom; ++y)
        {
            // The extra columns of word 1 are scanned too, so with one extra column even a
            // zero-width character has a column to check.
            for (int x = r.left; x <= r.right + Word(1); ++x)
            {
                if (result_.sheet.At(x, y).kind != PixelKind::Transparent)
                {
                    return true;
                }
            }
        }
        return false;
    }

    FontWriter::Result result_;
};

} // namespace

TEST_F(FontWriterTest, HeaderNamesTheGlyphPictureAndEveryCharacter)
{
    ASSERT_EQ(result_.font.size(), 2u * (6 + 4 * 256));
    EXPECT_EQ(Word(0), 1702);
    EXPECT_EQ(Word(1), 1); // one extra column for ink past the advance
    EXPECT_EQ(Word(2), 0);
    // Word returns the stored 16 bits unsigned, so a spacing of -1 arrives as 65535 until it is
    // cast.
    EXPECT_EQ(static_cast<std::int16_t>(Word(3)), -1);
    EXPECT_EQ(Word(5), 256);
    EXPECT_EQ(Word(4), Glyph('A').bottom - Glyph('A').top + 1 + 2); // line height plus leading
}

TEST_F(FontWriterTest, PrintableCharactersHaveInkInTheirOwnRectangles)
{
    for (int c = 33; c < 256; ++c)
    {
        if (c == 127 || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D ||
            c == 0xA0 || c == 0xAD)
        {
            continue; // unassigned in Windows-1252, or blank: the no-break space and soft hyphen
        }
        SCOPED_TRACE(c);
        const GlyphRect r = Glyph(c);
        EXPECT_GT(r.Advance(), 0);
        EXPECT_TRUE(HasInk(r));
        EXPECT_LT(r.right + Word(1), result_.sheet.Width());
        EXPECT_LT(r.bottom, result_.sheet.Height());
    }
}

TEST_F(FontWriterTest, RectanglesWithTheirExtraColumnNeverOverlap)
{
    for (int a = 0; a < 256; ++a)
    {
        for (int b = a + 1; b < 256; ++b)
        {
            const GlyphRect ra = Glyph(a);
            const GlyphRect rb = Glyph(b);
            if (ra.Advance() <= 0 || rb.Advance() <= 0)
            {
                continue;
            }
            // The extra column counts as part of each rectangle: after a right edge of 18, a
            // neighbour on the same rows may start at 20 but not at 19, or its ink would fall into
            // this character's columns.
            const bool apart = ra.right + Word(1) < rb.left || rb.right + Word(1) < ra.left ||
                               ra.bottom < rb.top || rb.bottom < ra.top;
            EXPECT_TRUE(apart) << a << " and " << b;
        }
    }
}

TEST_F(FontWriterTest, ControlCharactersDrawNothingAndTheSpaceOnlyAdvances)
{
    for (int c : {0, 9, 10, 13, 31, 127})
    {
        EXPECT_EQ(Glyph(c).Advance(), 0) << c;
        EXPECT_FALSE(HasInk(Glyph(c))) << c;
    }
    EXPECT_GT(Glyph(' ').Advance(), 0);
    EXPECT_FALSE(HasInk(Glyph(' ')));
}

TEST_F(FontWriterTest, InkIsTheFontColourWithSmoothEdges)
{
    bool opaque = false;
    bool translucent = false;
    for (int y = 0; y < result_.sheet.Height(); ++y)
    {
        for (int x = 0; x < result_.sheet.Width(); ++x)
        {
            const ImagePixel& pixel = result_.sheet.At(x, y);
            if (pixel.kind == PixelKind::Transparent)
            {
                continue;
            }
            // Edge pixels must carry the full font colour too: smoothness comes from their
            // translucency, not from a mixed colour.
            EXPECT_EQ(pixel.colour, (Rgb{10, 20, 30}));
            opaque |= pixel.kind == PixelKind::Opaque;
            translucent |= pixel.kind == PixelKind::Translucent;
        }
    }
    EXPECT_TRUE(opaque);
    EXPECT_TRUE(translucent);
}
