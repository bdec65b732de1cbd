#pragma once

// The cels of a picture as the manifest the build draws the placeholder packages from lists
// them, for tests that click where a picture shows something.

#include "tools/art/FeltLayout.h"
#include "tools/art/Manifest.h"

#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

namespace test_support
{
// Where each cel's label stands, in the coordinates of the view that places it, cel by cel of
// the picture's first loop; empty when the manifest lacks the picture.
inline std::vector<std::pair<int, int>> LabelCentres(int32_t picture)
{
    static const Manifest manifest = Manifest::Load(TAVRIN_ART_MANIFEST);
    std::vector<std::pair<int, int>> centres;
    for (const PackageItem& package : manifest.Packages())
        for (const ResourceItem& resource : package.resources)
            if (const auto* item = std::get_if<PictureItem>(&resource);
                item && item->number == picture && !item->loops.empty())
                for (const CelItem& cel : item->loops.front())
                    centres.push_back(FeltLayout::LabelCentre(cel));
    return centres;
}
} // namespace test_support
