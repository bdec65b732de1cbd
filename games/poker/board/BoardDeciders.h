#pragma once

#include <cstdint>

class PokerGame;

// The variant's decider for the table's current seat, chosen by game kind and hi/lo mode: the
// computer seat's play, and the human's suggested play.
class BoardDeciders
{
public:
    // A BoardAction: 0 fold, 1 check, 2 bet, 3 call, 4 raise.
    static int32_t Decide(const PokerGame& game, int32_t boardUp, int32_t dealtCount,
                          int32_t liveCount);
};
