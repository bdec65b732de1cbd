#pragma once

#include "games/poker/table/CardSet.h"

#include <cstdint>

class DrawDecisionTable;

// High draw's computer discards for the table's current seat: 1 for each card position to throw
// away. The seat now and then disguises its draw, and remembers a bluffed draw for its betting.
void DecideDrawDiscards(const DrawDecisionTable& table, CardSet::DiscardFlags& flags,
                        int32_t playersLeft);
// Lowball's computer discards: a made low stands pat, a drawing class keeps its lowest ranks.
void DecideLowballDiscards(const DrawDecisionTable& table, CardSet::DiscardFlags& flags,
                           int32_t playersLeft);
// -1 the class's normal draw, 0 stand pat, 1 draw one, 2 draw two.
int16_t ChooseDrawDiscardHint(const DrawDecisionTable& table, const CardSet& cards);
