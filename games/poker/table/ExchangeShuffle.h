#pragma once

#include <cstdint>

class Random;
class kelList;

// The poker tables' shuffle: five passes over the list from `first` to its end, each place
// exchanged with a place drawn from `first` on. The draw never reaches the last place, as the
// tables have always shuffled; fewer than two places leave the list as it is.
void ExchangeShuffle(kelList& list, Random& random, int32_t first = 0);
