#pragma once

#include "games/poker/table/CardSet.h"

#include <cstdint>

// How strong a seat's up cards look to the others, 0 to 10, by street (cards held). Where a
// middling pair says nothing new the value of the previous street stays.
struct StudBoardStrength
{
    static int16_t High(int32_t cardsHeld, const CardSet& up, int16_t previous);
    static int16_t Baseball(int32_t cardsHeld, const CardSet& up);
    static int16_t Low(int32_t cardsHeld, const CardSet& up, int16_t previous);
};
