#pragma once

#include <cstdint>

class PokerGame;

// What the stud hand's seats do to the pot, for the deal, the redeal and the betting turn.
class StudSeatActions
{
public:
    // The current seat pays the ante, or all its means when they do not exceed it (all-in);
    // answers the pot's result.
    static int32_t StudAnteCurrentSeat(PokerGame& game);
};
