#pragma once

#include "tools/art/Manifest.h"
#include "tools/art/PictureDrawer.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Turns the manifest into the game's resource packages: draws, rasterises and synthesises every
// resource, encodes it in the format the engine reads and packs it. The same manifest and fonts
// always give the same bytes.
class ArtBuilder
{
public:
    using Packages =
        std::map<std::string, std::vector<std::uint8_t>>; // by path in the program folder

    // Every picture of the manifest by its number, for the cels that draw another's spots.
    using Pictures = std::map<std::int32_t, const PictureItem*>;

    explicit ArtBuilder(std::string fontFolder);

    Packages Build(const Manifest& manifest);

    // Writes each package under the program folder, through a temporary file renamed over the
    // old one, so that an interrupted build never leaves half a package behind. Other files in
    // the folders (a person's loose resources) are left alone.
    static void Write(const Packages& packages, const std::string& programFolder);

private:
    std::vector<std::uint8_t> BuildPackage(const PackageItem& package, const Pictures& pictures);

    std::string fontFolder_;
    PictureDrawer drawer_;
};
