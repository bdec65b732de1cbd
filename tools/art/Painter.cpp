/*
 * Draws filled boxes, bevels, triangles, ticks and text into a cel. Shapes are tested at pixel
 * centres and set fully opaque, so their edges are hard. Text and Symbol place glyphs in a box and
 * hand them to Glyph, which clips them to that box and blends them by coverage.
 */
#include "tools/art/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{

// Text edges keep 16 shades of coverage: smooth enough to read, few enough that a picture's
// colours fit its palette.
constexpr int kCoverageLevels = 15;

struct Point
{
    double x;
    double y;
};

// The sign tells on which side of the line from a to b the point p lies; zero means on the line.
double Cross(Point a, Point b, Point p)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

bool InTriangle(const std::array<Point, 3>& t, Point p)
{
    const double d0 = Cross(t[0], t[1], p);
    const double d1 = Cross(t[1], t[2], p);
    const double d2 = Cross(t[2], t[0], p);
    // Either sign is accepted because the corners run in opposite senses for different directions,
    // such as Up and Down. A point on an edge counts as inside.
    return (d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0);
}

double DistanceToSegment(Point a, Point b, Point p)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // Projects p onto the line and clamps to the ends, which rounds the stroke's tips. The two
    // ends must differ, or this divides by zero.
    const double t =
        std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The base of the triangle lies on the box's side opposite to where it points.
std::array<Point, 3> TriangleCorners(Direction direction, int x, int y, int width, int height)
{
    const double left = x;
    const double top = y;
    const double right = x + width;
    const double bottom = y + height;
    const double midX = left + width / 2.0;
    const double midY = top + height / 2.0;
    switch (direction)
    {
        case Direction::Up:
            return {{{left, bottom}, {right, bottom}, {midX, top}}};
        case Direction::Down:
            return {{{left, top}, {right, top}, {midX, bottom}}};
        case Direction::Left:
            return {{{right, top}, {right, bottom}, {left, midY}}};
        case Direction::Right:
            break;
    }
    return {{{left, top}, {left, bottom}, {right, midY}}};
}

int QuantisedCoverage(int coverage)
{
    // Rounds to the nearest of 15 steps, then scales back to 0 to 255 in multiples of 17: 128
    // becomes step 8 and so 136, while 8 falls to 0 and 255 stays 255.
    return (coverage * kCoverageLevels + 127) / 255 * 255 / kCoverageLevels;
}

} // namespace

void Painter::Fill(int x, int y, int width, int height, Rgb colour)
{
    for (int row = y; row < y + height; ++row)
    {
        for (int column = x; column < x + width; ++column)
        {
            cel_.SetOpaque(column, row, colour);
        }
    }
}

void Painter::Bevel(int x, int y, int width, int height, Rgb topLeft, Rgb bottomRight)
{
    // The light edges stop one pixel short, so the top right and bottom left corners keep the
    // bottomRight colour.
    Fill(x, y + height - 1, width, 1, bottomRight);
    Fill(x + width - 1, y, 1, height, bottomRight);
    Fill(x, y, width - 1, 1, topLeft);
    Fill(x, y, 1, height - 1, topLeft);
}

void Painter::Triangle(Direction direction, int x, int y, int width, int height, Rgb colour)
{
    const std::array<Point, 3> t = TriangleCorners(direction, x, y, width, height);
    for (int row = y; row < y + height; ++row)
    {
        for (int column = x; column < x + width; ++column)
        {
            if (InTriangle(t, {column + 0.5, row + 0.5}))
            {
                cel_.SetOpaque(column, row, colour);
            }
        }
    }
}

void Painter::Tick(int x, int y, int width, int height, Rgb colour)
{
    const Point start{x + 0.15 * width, y + 0.55 * height};
    const Point corner{x + 0.4 * width, y + 0.85 * height};
    const Point end{x + 0.9 * width, y + 0.15 * height};
    // Half the stroke's width: an 18 by 18 box gives 2, and the floor of 0.75 keeps small ticks
    // from breaking up.
    const double halfStroke = std::max(0.75, std::min(width, height) / 9.0);
    for (int row = y; row < y + height; ++row)
    {
        for (int column = x; column < x + width; ++column)
        {
            const Point p{column + 0.5, row + 0.5};
            if (std::min(DistanceToSegment(start, corner, p), DistanceToSegment(corner, end, p)) <=
                halfStroke)
            {
                cel_.SetOpaque(column, row, colour);
            }
        }
    }
}

void Painter::Text(const GlyphRasterizer& face, const std::string& text, int x, int y, int width,
                   int height, Rgb colour)
{
    // Text wider than the box starts left of it, so both its ends are clipped.
    int penX = x + (width - face.TextWidth(text)) / 2;
    const int baseline = y + (height - face.LineHeight()) / 2 + face.Ascent();
    for (char c : text)
    {
        // Going through unsigned char keeps a byte above 127 from turning into a huge code point
        // where char is signed.
        const GlyphRasterizer::Glyph glyph = face.Render(static_cast<unsigned char>(c));
        Glyph(glyph, penX + glyph.left, baseline - glyph.top, x, y, width, height, colour);
        penX += glyph.advance;
    }
}

void Painter::Symbol(const GlyphRasterizer& face, char32_t codePoint, int x, int y, int width,
                     int height, Rgb colour)
{
    const GlyphRasterizer::Glyph glyph = face.Render(codePoint);
    // Centres the glyph's own bitmap, ignoring baseline and advance, so a symbol sits in the
    // middle whatever its place in the line.
    Glyph(glyph, x + (width - glyph.width) / 2, y + (height - glyph.height) / 2, x, y, width,
          height, colour);
}

void Painter::Glyph(const GlyphRasterizer::Glyph& glyph, int left, int top, int x, int y, int width,
                    int height, Rgb colour)
{
    for (int row = 0; row < glyph.height; ++row)
    {
        for (int column = 0; column < glyph.width; ++column)
        {
            const int coverage =
                glyph.coverage[static_cast<std::size_t>(row) * glyph.width + column];
            const int px = left + column;
            const int py = top + row;
            if (px >= x && px < x + width && py >= y && py < y + height)
            {
                cel_.Cover(px, py, colour, QuantisedCoverage(coverage));
            }
        }
    }
}
