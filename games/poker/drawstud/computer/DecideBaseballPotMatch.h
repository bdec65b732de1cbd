#pragma once

#include <cstdint>

// Baseball's three showing: whether the current computer seat pays the pot to stay in (1) or
// folds (0). cardsHeld is the cards each seat holds, the three among them.
int32_t DecideBaseballPotMatch(int32_t cardsHeld);
