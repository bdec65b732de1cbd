#pragma once

// Small writers of what the scene framework reads, for tests, benchmarks and fuzz targets: FONT
// resources, and TEX cels from plain pixel indices (over the TEX writer).

#include "tests/engine/platform/TexWriter.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A FONT resource: six header words, then four words a glyph (top, left, bottom, right).
struct FontWriter
{
    uint16_t picture = 0;
    uint16_t extraColumns = 0;
    uint16_t extraRows = 0;
    int16_t spacing = 0;
    int16_t lineHeight = 0;
    // Every entry is written; only the first `glyphCount` are the font's.
    uint16_t glyphCount = 256;
    std::array<std::array<uint16_t, 4>, 256> glyphs{};

    void SetGlyph(uint8_t c, uint16_t top, uint16_t left, uint16_t bottom, uint16_t right)
    {
        glyphs[c] = {top, left, bottom, right};
    }

    tex::Bytes Bytes() const
    {
        tex::Bytes out;
        for (int32_t word : {int32_t{picture}, int32_t{extraColumns}, int32_t{extraRows},
                             int32_t{spacing}, int32_t{lineHeight}, int32_t{glyphCount}})
            tex::Put16(out, static_cast<uint16_t>(word));
        for (const auto& glyph : glyphs)
            for (uint16_t word : glyph)
                tex::Put16(out, word);
        return out;
    }
};

// A cel of `width` x `height` palette indices, top row first; index 0 is transparent.
inline tex::Cel PixelCel(int16_t width, int16_t height, const std::vector<uint8_t>& pixels,
                         int16_t offsetX = 0, int16_t offsetY = 0)
{
    tex::Cel cel{width, height, offsetX, offsetY, {}};
    for (int y = 0; y < height; ++y)
    {
        tex::Bytes row;
        for (int x = 0; x < width;)
        {
            const uint8_t* at = pixels.data() + y * width;
            const bool transparent = at[x] == 0;
            int end = x;
            while (end < width && (at[end] == 0) == transparent)
                ++end;
            const tex::Bytes run = transparent ? tex::Transparent(static_cast<uint16_t>(end - x))
                                               : tex::Opaque(tex::Bytes(at + x, at + end));
            row.insert(row.end(), run.begin(), run.end());
            x = end;
        }
        cel.rows.push_back(row);
    }
    return cel;
}

inline tex::Cel SolidCel(int16_t width, int16_t height, uint8_t index, int16_t offsetX = 0,
                         int16_t offsetY = 0)
{
    return PixelCel(width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height, index),
                    offsetX, offsetY);
}

inline void AddCel(tex::Picture& picture, size_t loop, const tex::Cel& cel)
{
    if (picture.loops.size() <= loop)
        picture.loops.resize(loop + 1);
    picture.loops[loop].push_back(cel);
}

// Writes `bytes` to `path`, creating the folders on the way.
inline void WriteFile(const std::string& path, const tex::Bytes& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}
