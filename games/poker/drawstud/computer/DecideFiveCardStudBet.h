#pragma once

#include <cstdint>

// The five-card stud decision of the current seat: 0 fold, 1 check, 2 bet, 3 call, 4 raise.
int32_t DecideFiveCardStudBet(int32_t cardsHeld, int32_t seatsDealt, int32_t seatsLive);

// The seat's chance of winning, from its street analysis and its rivals' betting; at most 100.
double EstimateFiveCardStudWinChance(int32_t cardsHeld, int32_t seatsDealt);

// Whether the estimate, or the bluff-boosted estimate, clears a level's margin over the fair
// share; true when it has set a value or bluff mode.
bool ChooseFiveCardStudBetMode(int32_t seatsLive);
