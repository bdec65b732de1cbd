#pragma once

#include <cstdint>

// The current seat's chance of winning a seven-card stud pot for the high hand, from its street
// analysis, its chance to improve and how hard its believed rivals have bet; at most 100.
double EstimateStudWinChance(int32_t cardsHeld, int32_t seatsDealt);
