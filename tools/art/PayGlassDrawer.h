#pragma once

#include "tools/art/CelImage.h"
#include "tools/art/GlyphRasterizer.h"
#include "tools/art/ResourceItem.h"

#include <functional>

// A video poker machine's pay glass: the machine's name across the top, then a row a paying hand,
// top hand first, with what it pays for one to five coins in the five coin columns. The rows
// and columns stand where the machine's highlight views light them, and every figure comes from
// the machine's own pay table, so that the glass pays what the machine pays.
class PayGlassDrawer
{
public:
    // The glass's rows and columns, in the cel's pixels.
    static constexpr int kRowHeight = 16;
    static constexpr int kFirstRowTop = 16;
    static constexpr int kFirstColumnLeft = 170;
    static constexpr int kColumnWidth = 46;

    using FaceOfSize = std::function<const GlyphRasterizer&(int pixelSize)>;

    explicit PayGlassDrawer(FaceOfSize face) : face_(std::move(face)) {}

    // Draws the glass of the cel's machine kind over its plate.
    void Draw(CelImage& cel, const CelItem& item) const;

private:
    FaceOfSize face_;
};
