#pragma once

#include "tools/art/CelImage.h"
#include "tools/art/GlyphRasterizer.h"
#include "tools/art/ResourceItem.h"

// A board of numbered boxes filling the cel, counted from 1 along each row, top row first: the
// keno board's 1 to 80.
class NumberGridDrawer
{
public:
    static void Draw(CelImage& cel, const CelItem& item, const GlyphRasterizer& face);
    // The largest text size the grid's boxes take.
    static int TextSize(const CelItem& item);
};
