/*
 * Feeds font data built in memory to the reader and checks the header fields, the glyph rectangles
 * and the handling of short or inconsistent data. FontWriter makes the bytes, which two of the
 * tests cut short or replace.
 */
#include "engine/kel/kelFontData.h"

#include "tests/engine/kel/TestResources.h"

#include <gtest/gtest.h>

TEST(kelFontData, ReadsTheHeaderAndTheGlyphRectangles)
{
    FontWriter font;
    font.picture = 900;
    font.extraColumns = 1;
    font.extraRows = 2;
    font.spacing = -1;
    font.lineHeight = 14;
    font.SetGlyph('A', 3, 10, 12, 17);
    const std::vector<uint8_t> bytes = font.Bytes();

    kelFontData data;
    ASSERT_TRUE(data.Read(bytes.data(), bytes.size()));
    EXPECT_EQ(data.glyphPicture, 900);
    EXPECT_EQ(data.lineHeight, 14);
    EXPECT_EQ(data.spacing, -1);
    EXPECT_EQ(data.glyphCount, 256);
    // Left 10 .. right 17 inclusive: 8 columns, plus the extra column when drawn.
    EXPECT_EQ(data.Advance('A'), 7);
    // Right and bottom are exclusive and include the extras: 17 + 1 + 1 = 19 and 12 + 1 + 2 = 15.
    // The advance leaves the extra column out and adds the spacing: 8 - 1 = 7.
    EXPECT_EQ(data.Source('A'), (Rect{10, 3, 19, 15}));
    EXPECT_TRUE(data.Draws('A'));
    EXPECT_FALSE(data.Draws('B'));
}

TEST(kelFontData, ClampsTheGlyphCountToTheTableAndToTheData)
{
    struct Case
    {
        uint16_t declared;
        size_t glyphsInData;
        uint16_t expected;
    };
    constexpr Case kCases[] = {
        {300, 256, 256}, // more than a table holds
        {40, 10, 10},    // more than the data holds
        {5, 10, 5},      // the entries after the count are not the font's
    };
    for (const Case& c : kCases)
    {
        FontWriter font;
        for (int glyph = 0; glyph < 256; ++glyph)
            font.SetGlyph(static_cast<uint8_t>(glyph), 1, 1, 2, 2);
        std::vector<uint8_t> bytes = font.Bytes();
        // The header takes 12 bytes and each glyph 8, so ten glyphs leave 92 bytes. The count is
        // stored low byte first at offset 10: 300 becomes 0x2C, 0x01.
        bytes.resize(12 + 8 * c.glyphsInData);
        bytes[10] = c.declared & 0xFF;
        bytes[11] = c.declared >> 8;

        kelFontData data;
        ASSERT_TRUE(data.Read(bytes.data(), bytes.size()));
        EXPECT_EQ(data.glyphCount, c.expected) << c.declared;
        EXPECT_TRUE(data.Draws(static_cast<uint8_t>(c.expected - 1)));
        // A count of 256 has no glyph after it; the cast would turn 256 into 0, which is drawn.
        if (c.expected < 256)
        {
            EXPECT_FALSE(data.Draws(static_cast<uint8_t>(c.expected)));
        }
    }
}

TEST(kelFontData, DataShorterThanTheHeaderGivesAnEmptyFont)
{
    const uint8_t bytes[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    kelFontData data;
    // Set beforehand to show that a failed read clears old values. The data is one byte shorter
    // than the header.
    data.lineHeight = 9;
    EXPECT_FALSE(data.Read(bytes, sizeof bytes));
    EXPECT_EQ(data.lineHeight, 0);
    EXPECT_EQ(data.glyphPicture, 0);
    EXPECT_FALSE(data.Read(nullptr, 100));
}
