/*
 * Turns fonts and palette pictures into the byte layouts the engine loads, and writes them to
 * disk. Numbers go out as 16-bit words, low byte first. Cels are gathered by loop and coded row by
 * row only when the picture's bytes are asked for.
 */
#include "tests/engine/kel/TestResources.h"

#include <filesystem>
#include <fstream>

namespace
{
// Keeps the low 16 bits: 258 becomes 2, 1 and -1 becomes 255, 255.
void PutWord(std::vector<uint8_t>& out, int32_t value)
{
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

constexpr uint8_t kTransparentRun = 1;
constexpr uint8_t kOpaqueRun = 2;

// Splits a row into runs of zero and non-zero pixels. Each run is a kind byte and a length word,
// followed by the pixels themselves if opaque: 0 0 5 5 5 becomes 1, 2, 0, then 2, 3, 0, 5, 5, 5. A
// width of zero gives no runs.
std::vector<uint8_t> CodeRow(const uint8_t* pixels, int width)
{
    std::vector<uint8_t> runs;
    for (int x = 0; x < width;)
    {
        const bool transparent = pixels[x] == 0;
        int end = x;
        // The first pixel always matches itself, so a run holds at least one and the outer loop
        // moves on.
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
} // namespace

std::vector<uint8_t> FontWriter::Bytes() const
{
    std::vector<uint8_t> out;
    // The glyph count is fixed at 256 to match the full table below, giving 12 + 256 * 8 = 2060
    // bytes.
    for (int32_t word : {int32_t{picture}, int32_t{extraColumns}, int32_t{extraRows},
                         int32_t{spacing}, int32_t{lineHeight}, 256})
        PutWord(out, word);
    for (const auto& glyph : glyphs)
        for (uint16_t word : glyph)
            PutWord(out, word);
    return out;
}

TexWriter::TexWriter() = default;

void TexWriter::SetColour(uint8_t index, uint8_t red, uint8_t green, uint8_t blue)
{
    palette[index * 3] = red;
    palette[index * 3 + 1] = green;
    palette[index * 3 + 2] = blue;
}

void TexWriter::AddCel(int loop, int16_t width, int16_t height, const std::vector<uint8_t>& pixels,
                       int16_t offsetX, int16_t offsetY)
{
    // Loops skipped over stay empty and are written with a cel count of 0, so later loops keep
    // their numbers.
    if (static_cast<int>(loops.size()) <= loop)
        loops.resize(loop + 1);
    loops[loop].push_back({width, height, offsetX, offsetY, pixels});
}

void TexWriter::AddSolidCel(int loop, int16_t width, int16_t height, uint8_t index, int16_t offsetX,
                            int16_t offsetY)
{
    AddCel(loop, width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height, index),
           offsetX, offsetY);
}

std::vector<uint8_t> TexWriter::Bytes() const
{
    std::vector<uint8_t> out(8, 0);
    out.insert(out.end(), palette.begin(), palette.end());
    PutWord(out, static_cast<int32_t>(loops.size()));
    for (const auto& loop : loops)
    {
        PutWord(out, static_cast<int32_t>(loop.size()));
        for (const Cel& cel : loop)
        {
            for (int32_t word : {int32_t{cel.width}, int32_t{cel.height}, 0, 0,
                                 int32_t{cel.offsetX}, int32_t{cel.offsetY}})
                PutWord(out, word);
            for (int y = 0; y < cel.height; ++y)
            {
                // The pixels must hold width * height entries, since each row is read at y *
                // width.
                const std::vector<uint8_t> runs =
                    CodeRow(cel.pixels.data() + y * cel.width, cel.width);
                // The coded length varies by row, so it goes before the runs; it must fit in 16
                // bits.
                PutWord(out, static_cast<int32_t>(runs.size()));
                out.insert(out.end(), runs.begin(), runs.end());
            }
        }
    }
    return out;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // The path needs a folder part, and a file already there is replaced.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}
