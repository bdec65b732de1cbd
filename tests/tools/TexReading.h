/*
 * Decodes the bytes of a TEX picture into a palette and loops of cels whose runs are expanded to
 * one ReadPixel per pixel, so a test can compare them with the image it wrote. A single cursor
 * moves through the bytes once, from the palette through the loop, cel and row headers to the
 * runs, so the reads must stay in file order. Reads past the end throw from at(), while rows of
 * the wrong length or leftover bytes are reported as test failures.
 */
#pragma once

#include "tests/tools/LittleEndian.h"
#include "tools/art/Rgb.h"

#include <gtest/gtest.h>

// Reads a TEX picture back by the format's own rules, for checking what the writer produced.
struct ReadPixel
{
    int type = 1; // run type: 1 transparent, 2 opaque, 4 translucent, 8 solid, 16, 32, 64
    Rgb colour;
    // Stored in the file for translucent pixels only; the reader fills in 0 for transparent ones
    // and 255 for the other types.
    int alpha = 0;
};

struct ReadCel
{
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    std::vector<std::vector<ReadPixel>> rows;
};

struct ReadPicture
{
    std::vector<Rgb> palette;
    std::vector<std::vector<ReadCel>> loops;
};

// Decodes every row, expecting its runs to cover exactly the cel's width and fill its length.
inline ReadPicture ReadTex(const std::vector<std::uint8_t>& bytes)
{
    ReadPicture picture;
    for (int i = 0; i < 256; ++i)
    {
        picture.palette.push_back({bytes.at(8 + 3 * i), bytes.at(9 + 3 * i), bytes.at(10 + 3 * i)});
    }
    // The 256 palette entries of three bytes start at byte 8, so the loop count follows at 8 + 768
    // = 776.
    std::size_t at = 776;
    const auto word = [&]
    {
        const std::uint16_t value = U16At(bytes, at);
        at += 2;
        return value;
    };
    // Offsets may be negative: the word 0xFFFD reads as -3.
    const auto signedWord = [&] { return static_cast<int>(static_cast<std::int16_t>(word())); };
    const int loops = signedWord();
    for (int l = 0; l < loops; ++l)
    {
        picture.loops.emplace_back();
        const int cels = word();
        for (int c = 0; c < cels; ++c)
        {
            ReadCel cel;
            cel.width = signedWord();
            cel.height = signedWord();
            // Two words between the size and the offsets are passed over unchecked; without these
            // reads the offsets would come from the wrong place.
            word();
            word();
            cel.offsetX = signedWord();
            cel.offsetY = signedWord();
            for (int y = 0; y < cel.height; ++y)
            {
                // The length counts the bytes of the row's runs, not its pixels, and leaves out
                // the length word itself.
                const std::size_t length = word();
                const std::size_t end = at + length;
                std::vector<ReadPixel> row;
                while (at < end)
                {
                    const int type = bytes.at(at);
                    const int count = U16At(bytes, at + 1);
                    at += 3;
                    for (int i = 0; i < count; ++i)
                    {
                        ReadPixel pixel;
                        pixel.type = type;
                        // A solid run holds one index for all its pixels, a translucent run
                        // alternates index and alpha, and the other visible types hold one index a
                        // pixel. Pixel 2 of a translucent run thus has its index at at + 4 and its
                        // alpha at at + 5.
                        const int index =
                            type == 1 ? 0 : bytes.at(type == 8 ? at : at + (type == 4 ? 2 * i : i));
                        pixel.colour = picture.palette[static_cast<std::size_t>(index)];
                        pixel.alpha = type == 4 ? bytes.at(at + 2 * i + 1) : (type == 1 ? 0 : 255);
                        row.push_back(pixel);
                    }
                    // Steps over the run's data: six pixels take 0 bytes when transparent, 1 when
                    // solid, 12 when translucent and 6 otherwise.
                    at += type == 1 ? 0 : type == 8 ? 1 : type == 4 ? 2 * count : count;
                }
                EXPECT_EQ(at, end) << "row " << y << " overruns its length";
                EXPECT_EQ(static_cast<int>(row.size()), cel.width) << "row " << y;
                cel.rows.push_back(row);
            }
            picture.loops.back().push_back(cel);
        }
    }
    EXPECT_EQ(at, bytes.size()) << "bytes after the last cel";
    return picture;
}
