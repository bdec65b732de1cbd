#pragma once

#include <cstdint>

// The seven-card stud decision for the high hand (7 Card Stud and Baseball) of the current
// seat: 0 fold, 1 check, 2 bet, 3 call, 4 raise. The first decision of each street analyses the
// seat's hand against every unseen completion of its own and its rivals' hands.
int32_t DecideStudBet(int32_t cardsHeld, int32_t seatsDealt, int32_t seatsLive, int32_t blindOpen);

// Whether the seat's estimate, or its bluff-inflated estimate, clears a betting level's margin
// over its fair share; 1 when it has set a value or bluff mode.
int32_t ChooseStudBetLevel(int32_t cardsHeld, int32_t seatsLive);
