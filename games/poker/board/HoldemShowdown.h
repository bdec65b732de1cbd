#pragma once

#include "games/poker/table/HandValue.h"
#include "games/poker/table/ObservationRecord.h"

#include <cstdint>

class PokerGame;
class PokerPlayer;

// The showdown of a board-card hand: what each seat that shows registers with the pot, by
// variant (Omaha's two hole cards with three of the board, the hi-lo halves, Cincinnati's
// split card from the hole cards alone, Criss Cross's declared line), and the low qualifier
// the pot settles the halves with.
class HoldemShowdown
{
public:
    static constexpr int32_t kHigh = 1;
    static constexpr int32_t kLow = 2;
    static constexpr int32_t kBoth = 3;

    // By the game's kind and split rule: the declare mode stays behind from an earlier
    // variant (Cincinnati after Omaha Hi-Lo still reads 1), so it cannot choose alone.
    static HandValue Qualifier(const PokerGame& game);
    // A Criss Cross declaration as the showdown reads it: anything but low or both ways
    // counts as high, so that every seat still in shows and the showdown moves on.
    static int32_t Declared(int32_t declaration);
    // Criss Cross: the seat's hole cards with each whole board line, high and low.
    static void EvaluateLines(const PokerPlayer& seat, const PokerPlayer& board, HandValue highs[2],
                              HandValue lows[2]);
    // The variant's block of the seats' observation records.
    static ObservationBlock Block(const PokerGame& game);
    // The seat with this pot seat number shows: its cards laid out, its hands named and
    // marked, the other seats' records told, its values registered with the pot.
    static void ShowHand(PokerGame& game, int32_t seatNumber);
};
