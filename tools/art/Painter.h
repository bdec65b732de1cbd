#pragma once

#include "tools/art/CelImage.h"
#include "tools/art/GlyphRasterizer.h"
#include "tools/art/ResourceItem.h"

#include <string>

// Drawing primitives for placeholder pictures, on one cel. Shapes are decided at pixel centres,
// so that they come out crisp and the same on every run.
class Painter
{
public:
    explicit Painter(CelImage& cel) : cel_(cel) {}

    void Fill(int x, int y, int width, int height, Rgb colour);
    // A one-pixel bevel: the top and left edges in one colour, the bottom and right in another.
    void Bevel(int x, int y, int width, int height, Rgb topLeft, Rgb bottomRight);
    // A triangle filling the box and pointing its way.
    void Triangle(Direction direction, int x, int y, int width, int height, Rgb colour);
    // A check mark filling the box.
    void Tick(int x, int y, int width, int height, Rgb colour);
    // One line of text centred in the box and cut at its edges, in as few shades as the edges
    // need.
    void Text(const GlyphRasterizer& face, const std::string& text, int x, int y, int width,
              int height, Rgb colour);
    // One glyph of any code point, its drawn outline centred in the box and cut at its edges.
    void Symbol(const GlyphRasterizer& face, char32_t codePoint, int x, int y, int width,
                int height, Rgb colour);

private:
    // The glyph's bitmap with its top-left at (left, top), only inside the box.
    void Glyph(const GlyphRasterizer::Glyph& glyph, int left, int top, int x, int y, int width,
               int height, Rgb colour);

    CelImage& cel_;
};
