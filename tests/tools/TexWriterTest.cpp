/*
 * Writes small images with TexWriter and decodes them again with ReadTex, so writer and reader are
 * checked against each other on pixels, offsets, loops and palette. The remaining cases push the
 * writer to its limits: a row whose runs outgrow a 16-bit length, and an image with more colours
 * than the palette holds. ReadTex makes checks of its own, so a malformed row fails a test even
 * where the test compares only a few pixels.
 */
#include "tools/art/TexWriter.h"

#include "tests/tools/TexReading.h"

#include <gtest/gtest.h>

namespace
{

constexpr Rgb kRed{200, 0, 0};
constexpr Rgb kGreen{0, 180, 0};
constexpr Rgb kBlue{0, 0, 160};

// One row of every pixel kind, with stretches long enough for the encoder's solid runs.
CelImage EveryKind()
{
    // The negative x offset checks that the sign survives the trip through an unsigned word.
    CelImage cel(20, 2, -3, 7);
    for (int y = 0; y < 2; ++y)
    {
        for (int x = 0; x < 6; ++x)
        {
            cel.SetOpaque(x, y, kRed); // a repeated colour: one solid run
        }
        cel.SetOpaque(6, y, kGreen);
        cel.SetOpaque(7, y, kBlue); // two different colours: a literal run
        cel.At(8, y) = {kGreen, PixelKind::Translucent, 77};
        cel.At(9, y) = {kBlue, PixelKind::Translucent, 200};
        cel.At(10, y) = {kRed, PixelKind::Additive, 255};
        cel.At(11, y) = {kGreen, PixelKind::Multiply, 255};
        cel.At(12, y) = {kBlue, PixelKind::Screen, 255};
        // 13 to 19 stay transparent
    }
    return cel;
}

// The comparison relies on PixelKind's values being the run type numbers stored in the file.
int TypeOf(const ImagePixel& pixel)
{
    return static_cast<int>(pixel.kind);
}

} // namespace

TEST(TexWriter, EveryPixelKindReadsBackFromItsRuns)
{
    const CelImage cel = EveryKind();
    const ReadPicture picture = ReadTex(TexWriter::Write({{cel}}));
    ASSERT_EQ(picture.loops.size(), 1u);
    ASSERT_EQ(picture.loops[0].size(), 1u);
    const ReadCel& read = picture.loops[0][0];
    EXPECT_EQ(read.width, 20);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.offsetX, -3);
    EXPECT_EQ(read.offsetY, 7);
    for (int y = 0; y < 2; ++y)
    {
        for (int x = 0; x < 20; ++x)
        {
            SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
            const ImagePixel& pixel = cel.At(x, y);
            const ReadPixel& back = read.rows[y][x];
            // The image says only that these six pixels are opaque; solid is the encoder's choice
            // for a repeated colour, so type 8 is expected in place of the pixel's own kind.
            EXPECT_EQ(back.type, x < 6 ? 8 : TypeOf(pixel)); // the repeated red is a solid run
            // A transparent run stores no colour, and the reader reports palette entry 0 for it,
            // so there is nothing to compare.
            if (pixel.kind != PixelKind::Transparent)
            {
                EXPECT_EQ(back.colour, pixel.colour);
            }
            if (pixel.kind == PixelKind::Translucent)
            {
                EXPECT_EQ(back.alpha, pixel.alpha);
            }
        }
    }
}

TEST(TexWriter, LoopsShareOnePaletteAndKeepTheirCels)
{
    CelImage first(3, 1);
    first.SetOpaque(0, 0, kRed);
    CelImage second(1, 4, 2, -2);
    second.SetOpaque(0, 3, kBlue);
    // The empty middle loop must keep its place, or the loops after it would change number.
    const ReadPicture picture = ReadTex(TexWriter::Write({{first, first}, {}, {second}}));
    ASSERT_EQ(picture.loops.size(), 3u);
    EXPECT_EQ(picture.loops[0].size(), 2u);
    EXPECT_TRUE(picture.loops[1].empty());
    ASSERT_EQ(picture.loops[2].size(), 1u);
    EXPECT_EQ(picture.loops[2][0].offsetX, 2);
    EXPECT_EQ(picture.loops[2][0].offsetY, -2);
    EXPECT_EQ(picture.loops[2][0].rows[3][0].colour, kBlue);
    // The unset pixels of both images are transparent and claim no palette entry, so red and blue
    // come out as entries 0 and 1.
    EXPECT_EQ(picture.palette[0], kRed); // colours in the order the pixels first use them
    EXPECT_EQ(picture.palette[1], kBlue);
}

TEST(TexWriter, RowTooLongForItsLengthWordIsRefused)
{
    CelImage wide(32767, 1); // translucent pixels take two bytes each: 65,537 bytes of runs
    for (int x = 0; x < wide.Width(); ++x)
    {
        wide.At(x, 0) = {kRed, PixelKind::Translucent, 100};
    }
    EXPECT_THROW(TexWriter::Write({{wide}}), std::length_error);
    for (int x = 0; x < 3; ++x)
    {
        // The row now takes 3 bytes for the transparent run and 3 + 2 x 32764 = 65531 for the
        // rest, 65534 in all, just under the limit of 65535.
        wide.At(x, 0) = {}; // three transparent pixels in one run make it fit
    }
    EXPECT_EQ(ReadTex(TexWriter::Write({{wide}})).loops[0][0].rows[0][32766].alpha, 100);
}

TEST(TexWriter, TooManyColoursFallBackToTheColourCube)
{
    // Every pixel has its own colour, 32 x 32 = 1024 of them, against 256 palette entries.
    CelImage cel(32, 32);
    for (int y = 0; y < 32; ++y)
    {
        for (int x = 0; x < 32; ++x)
        {
            cel.SetOpaque(x, y,
                          {static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8), 99});
        }
    }
    const ReadPicture picture = ReadTex(TexWriter::Write({{cel}}));
    for (int y = 0; y < 32; y += 7)
    {
        for (int x = 0; x < 32; x += 5)
        {
            const Rgb back = picture.loops[0][0].rows[y][x].colour;
            // The tolerances are about one step of a cube with eight levels of red and green (255
            // / 7 = 36.4) and four of blue (255 / 3 = 85).
            EXPECT_NEAR(back.r, x * 8, 36);
            EXPECT_NEAR(back.g, y * 8, 36);
            EXPECT_NEAR(back.b, 99, 85);
        }
    }
}
