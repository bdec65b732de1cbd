#pragma once

#include <cstdint>

class PokerPlayer;

// The simple five-card draw's hand in progress, shared by its deal script, hand flow and betting
// turns for the whole run.
struct SimpleDrawState
{
    int32_t simplePlayersDealt = 0;
    // Chair of the last seat dealt in, in deal order (the lone seat when only one is).
    int32_t simpleLastDealtSeat = 0;
    int32_t simpleDealRound = 0;
    // The pot's answer to the last betting action.
    int32_t simplePotResult = 0;
    PokerPlayer* simpleSeatPlayer = nullptr;
    // The current seat's discards at the draw and the replacements dealt so far.
    int32_t simpleDiscardCount = 0;
    int32_t simpleCardsDrawn = 0;
    // The last award's answer: a seat number, or the pot's code for several winners.
    int32_t simpleWinnerSeat = 0;

    // A fresh run, for tests.
    void Reset() { *this = SimpleDrawState(); }
};

extern SimpleDrawState simpleDraw;
