#pragma once

#include <cstdint>

// Dollars paid back on a keno ticket (the whole amount, not a multiple of the bet) for its kind,
// its number of picks, its catches, its 7-dollar table flag and its bet.
int32_t KenoPayout(int32_t kind, int32_t picks, int32_t catches, int32_t sevenDollarTable,
                   int32_t bet);
