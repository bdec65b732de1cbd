#pragma once

#include <cstdint>

class PokerPlayer;

// The simple five-card draw's hand in progress, shared by its deal script and hand flow for the
// whole run.
struct SimpleDrawState
{
    int32_t simplePlayersDealt = 0;
    // Chair of the last seat dealt in, in deal order (the lone seat when only one is).
    int32_t simpleLastDealtSeat = 0;
    int32_t simpleDealRound = 0;
    PokerPlayer* simpleSeatPlayer = nullptr;

    // A fresh run, for tests.
    void Reset() { *this = SimpleDrawState(); }
};

extern SimpleDrawState simpleDraw;
