#pragma once

#include "tools/art/ResourceItem.h"

#include <string>
#include <vector>

// The craps felt's boxes: one a cel of the shape view, placed where the areas using the cel stack
// their chips and named by the kinds the game's layout table puts on it. The boxes do not
// overlap, so the hit order never has to choose between two of them.
class CrapsFelt
{
public:
    static constexpr int kCelCount = 69;

    // The shape view's cels, each an opaque labelled box (the game draws them fully transparent).
    static std::vector<CelItem> Spots();
    // The highlight view's cels: the same boxes, lit.
    static std::vector<CelItem> Highlights();
    // What the felt writes in the cel's box.
    static std::string Label(int cel);
};
