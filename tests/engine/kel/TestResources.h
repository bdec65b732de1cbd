#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Small writers of the resource formats the scene framework reads, for test fixtures and
// benchmarks.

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
    std::vector<uint8_t> Bytes() const;
};

// A TEX picture: a palette and loops of cels, each cel's rows coded as transparent runs
// (palette index 0 in the pixels given) and opaque runs.
class TexWriter
{
public:
    TexWriter();

    void SetColour(uint8_t index, uint8_t red, uint8_t green, uint8_t blue);
    // `pixels` holds width x height palette indices, top row first; 0 is transparent.
    void AddCel(int loop, int16_t width, int16_t height, const std::vector<uint8_t>& pixels,
                int16_t offsetX = 0, int16_t offsetY = 0);
    void AddSolidCel(int loop, int16_t width, int16_t height, uint8_t index, int16_t offsetX = 0,
                     int16_t offsetY = 0);
    std::vector<uint8_t> Bytes() const;

private:
    struct Cel
    {
        int16_t width;
        int16_t height;
        int16_t offsetX;
        int16_t offsetY;
        std::vector<uint8_t> pixels;
    };
    std::array<uint8_t, 768> palette{};
    std::vector<std::vector<Cel>> loops;
};

// Writes `bytes` to `path`, creating the folders on the way.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

namespace test_resources_detail
{
inline void PutWord(std::vector<uint8_t>& out, int32_t value)
{
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

inline constexpr uint8_t kTransparentRun = 1;
inline constexpr uint8_t kOpaqueRun = 2;

inline std::vector<uint8_t> CodeRow(const uint8_t* pixels, int width)
{
    std::vector<uint8_t> runs;
    for (int x = 0; x < width;)
    {
        const bool transparent = pixels[x] == 0;
        int end = x;
        while (end < width && (pixels[end] == 0) == transparent)
            ++end;
        runs.push_back(transparent ? kTransparentRun : kOpaqueRun);
        PutWord(runs, end - x);
        if (!transparent)
            runs.insert(runs.end(), pixels + x, pixels + end);
        x = end;
    }
    return runs;
}
} // namespace test_resources_detail

inline std::vector<uint8_t> FontWriter::Bytes() const
{
    std::vector<uint8_t> out;
    for (int32_t word : {int32_t{picture}, int32_t{extraColumns}, int32_t{extraRows},
                         int32_t{spacing}, int32_t{lineHeight}, int32_t{glyphCount}})
        test_resources_detail::PutWord(out, word);
    for (const auto& glyph : glyphs)
        for (uint16_t word : glyph)
            test_resources_detail::PutWord(out, word);
    return out;
}

inline TexWriter::TexWriter() = default;

inline void TexWriter::SetColour(uint8_t index, uint8_t red, uint8_t green, uint8_t blue)
{
    palette[index * 3] = red;
    palette[index * 3 + 1] = green;
    palette[index * 3 + 2] = blue;
}

inline void TexWriter::AddCel(int loop, int16_t width, int16_t height,
                              const std::vector<uint8_t>& pixels, int16_t offsetX, int16_t offsetY)
{
    if (static_cast<int>(loops.size()) <= loop)
        loops.resize(loop + 1);
    loops[loop].push_back({width, height, offsetX, offsetY, pixels});
}

inline void TexWriter::AddSolidCel(int loop, int16_t width, int16_t height, uint8_t index,
                                   int16_t offsetX, int16_t offsetY)
{
    AddCel(loop, width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height, index),
           offsetX, offsetY);
}

inline std::vector<uint8_t> TexWriter::Bytes() const
{
    std::vector<uint8_t> out(8, 0);
    out.insert(out.end(), palette.begin(), palette.end());
    test_resources_detail::PutWord(out, static_cast<int32_t>(loops.size()));
    for (const auto& loop : loops)
    {
        test_resources_detail::PutWord(out, static_cast<int32_t>(loop.size()));
        for (const Cel& cel : loop)
        {
            for (int32_t word : {int32_t{cel.width}, int32_t{cel.height}, 0, 0,
                                 int32_t{cel.offsetX}, int32_t{cel.offsetY}})
                test_resources_detail::PutWord(out, word);
            for (int y = 0; y < cel.height; ++y)
            {
                const std::vector<uint8_t> runs =
                    test_resources_detail::CodeRow(cel.pixels.data() + y * cel.width, cel.width);
                test_resources_detail::PutWord(out, static_cast<int32_t>(runs.size()));
                out.insert(out.end(), runs.begin(), runs.end());
            }
        }
    }
    return out;
}

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}
