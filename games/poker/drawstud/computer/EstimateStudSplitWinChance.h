#pragma once

#include <cstdint>

// The current seat's estimated share of a split stud pot, 0 to 100, from its street analysis,
// its rivals' betting and how far their bets are believed. Also keeps the seat's chances of the
// high half and of the other half in the seat tables.
double EstimateStudSplitWinChance(int32_t cardsHeld, int32_t seatsDealt);
