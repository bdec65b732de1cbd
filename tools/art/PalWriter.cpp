/*
 * Builds the starting palette and lays out palette bytes in memory. Neither function keeps state,
 * so Write takes the result of Cube or a table of 256 colours from elsewhere.
 */
#include "tools/art/PalWriter.h"

#include "tools/art/ByteWriter.h"

namespace
{

constexpr std::uint16_t kPaletteVersion = 0x0300;
constexpr std::uint32_t kEntriesSize = 256 * 4;
constexpr std::uint32_t kDataChunkSize = 4 + kEntriesSize; // version, count, entries

} // namespace

PalWriter::Colours PalWriter::Cube()
{
    Colours colours;
    for (int r = 0; r < 8; ++r)
    {
        for (int g = 0; g < 8; ++g)
        {
            for (int b = 0; b < 4; ++b)
            {
                // The strides 32, 4 and 1 give each index once: r 7, g 7, b 3 lands on 224 + 28 +
                // 3 = 255.
                colours[r * 32 + g * 4 + b] = {static_cast<std::uint8_t>(r * 255 / 7),
                                               static_cast<std::uint8_t>(g * 255 / 7),
                                               static_cast<std::uint8_t>(b * 85)};
            }
        }
    }
    return colours;
}

std::vector<std::uint8_t> PalWriter::Write(const Colours& colours)
{
    ByteWriter out;
    out.Tag("RIFF");
    // Counts the bytes after this field: 4 + 8 + 1028 = 1040.
    out.U32(4 + 8 + kDataChunkSize);
    out.Tag("PAL ");
    out.Tag("data");
    out.U32(kDataChunkSize);
    out.U16(kPaletteVersion);
    out.U16(static_cast<std::uint16_t>(colours.size()));
    for (const Rgb& colour : colours)
    {
        out.U8(colour.r);
        out.U8(colour.g);
        out.U8(colour.b);
        out.U8(0);
    }
    return out.Take();
}
