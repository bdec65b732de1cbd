#pragma once

#include "tools/art/ResourceItem.h"

#include <string>
#include <vector>

// The roulette felt's spots, one cel a spot id, worked out from the game's spot table: the number
// boxes on the grid their centres make, coloured as the red spot and the zeros say; the columns,
// dozens and even-money boxes around the numbers they hold; a round marker on every split,
// street, corner, six-line and five-number spot. The markers come after the boxes they lie on,
// as the spots' hit order takes them first.
class RouletteFelt
{
public:
    static std::vector<CelItem> Spots();
    // What the felt writes in the spot's box; empty for a marker.
    static std::string Label(int spot);
};
