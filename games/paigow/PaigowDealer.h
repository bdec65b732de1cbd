#pragma once

#include "casino/characters/CasinoDealer.h"

#include <cstdint>

class kelScript;

// The pai gow dealer: opens the round, comments on its own hand and on each seat's result.
class PaigowDealer : public CasinoDealer
{
public:
    enum Kind : int32_t
    {
        kOpening = 0,
        kOwnHand = 1,
        kSeatResult = 2,
    };

    // The lip-sync number of the line, -1 for none.
    static int32_t LineFor(int32_t kind, int32_t strong, int32_t weak, int32_t lowWon,
                           int32_t highWon);

    // Wakes the script when the line ends, or at once when nothing is said.
    void SpeakFor(int32_t kind, kelScript* script);
};
