#pragma once

#include "tools/art/Rgb.h"

#include <cstdint>
#include <vector>

// How a pixel of a cel meets the screen; the values are the run types of the picture format.
// A run of one repeated opaque colour is chosen by the encoder, never by the image.
enum class PixelKind : std::uint8_t
{
    Transparent = 1,
    Opaque = 2,
    Translucent = 4,
    Additive = 16,
    Multiply = 32,
    Screen = 64,
};

struct ImagePixel
{
    Rgb colour;
    PixelKind kind = PixelKind::Transparent;
    std::uint8_t alpha = 0; // used by translucent pixels only
};

// One cel before encoding: its size, its offset from the view's position and its pixels,
// row by row from the top.
class CelImage
{
public:
    CelImage(int width, int height, int offsetX = 0, int offsetY = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int OffsetX() const { return offsetX_; }
    int OffsetY() const { return offsetY_; }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    ImagePixel& At(int x, int y) { return pixels_[Index(x, y)]; }
    const ImagePixel& At(int x, int y) const { return pixels_[Index(x, y)]; }

    void SetOpaque(int x, int y, Rgb colour);
    // Lays colour over the pixel with a coverage of 0 to 255, mixing with what is already there;
    // over a transparent pixel the result is a translucent one.
    void Cover(int x, int y, Rgb colour, int coverage);
    // Lays the other cel's drawn pixels over this one, its top left at (x, y); what falls
    // outside is dropped.
    void Stamp(const CelImage& other, int x, int y);

private:
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    int offsetX_;
    int offsetY_;
    std::vector<ImagePixel> pixels_;
};
