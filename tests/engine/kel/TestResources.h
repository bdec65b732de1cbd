#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Small writers of the resource formats the scene framework reads, for test fixtures.

// A FONT resource: six header words, then four words a glyph (top, left, bottom, right).
struct FontWriter
{
    uint16_t picture = 0;
    uint16_t extraColumns = 0;
    uint16_t extraRows = 0;
    int16_t spacing = 0;
    int16_t lineHeight = 0;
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
