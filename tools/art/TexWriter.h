#pragma once

#include "tools/art/CelImage.h"

#include <cstdint>
#include <vector>

// Encodes loops of cels as a TEX picture: the 8-byte header, one palette for the whole picture,
// then every loop's cels with their rows run-length coded. Rows cover the cel's full width, so
// every pixel a reader may ask for is inside a run.
class TexWriter
{
public:
    static std::vector<std::uint8_t> Write(const std::vector<std::vector<CelImage>>& loops);
};
