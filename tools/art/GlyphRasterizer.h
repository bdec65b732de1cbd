#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One face of an outline font at one pixel size, rendered to 8-bit coverage with FreeType.
class GlyphRasterizer
{
public:
    struct Glyph
    {
        int advance = 0; // pixels to the next glyph's origin
        int left = 0;    // bitmap's left edge from the origin
        int top = 0;     // bitmap's top row above the baseline
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage; // width x height, 0 = none, 255 = full
    };

    GlyphRasterizer(const std::string& fontFile, int pixelSize);
    ~GlyphRasterizer();
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }
    int LineHeight() const { return ascent_ + descent_; }

    // A code point the face does not have renders as nothing, with no advance.
    Glyph Render(char32_t codePoint) const;
    int TextWidth(const std::string& asciiText) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
    int ascent_ = 0;
    int descent_ = 0;
};
