#pragma once

#include <cstdint>

// The split-pot stud decision of the current seat (7 Card Stud Hi-Lo, The Bitch, Murder, High
// Chicago): 0 fold, 1 check, 2 bet, 3 call, 4 raise. Every comparison is made for the high half
// and for the other half: the low, or the split card's half.
int32_t DecideStudSplitBet(int32_t cardsHeld, int32_t seatsDealt, int32_t seatsLive);

// Whether the seat's estimate, or its bluff-inflated estimate, clears a betting level's margin;
// 1 when it has set a value or bluff mode.
int32_t ChooseStudSplitBetLevel(int32_t cardsHeld, int32_t seatsLive);
