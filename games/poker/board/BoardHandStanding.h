#pragma once

#include "games/poker/table/HandValue.h"

#include <cstdint>
#include <initializer_list>

// Where a seat's best high hand stands within its category against the board it is made on
// (0 to 1), and from that its percentile among the hands that board allows. The rules read
// the hand's ranks against the board's: a pair on the board is everyone's, a pair the seat
// makes with it is its own.
class BoardHandStanding
{
public:
    // 0 High Card to 8 Straight Flush; categories the board games never make count as their
    // nearest ordinary one below.
    static int32_t CategoryIndex(HandValue value);
    // steps[0] for rank `from`, steps[1] for the rank below it and so on; `otherwise` for
    // every other rank.
    static double Ladder(int32_t rank, int32_t from, std::initializer_list<double> steps,
                         double otherwise);
    // The top (place 0), second, third or fourth rank of a value.
    static int32_t RankAt(HandValue value, int32_t place);
    // 1 for `from`, 0.7, 0.4 for the two ranks below, 0.2 else.
    static double FlushLadder(int32_t from, int32_t rank);
    // The standing of every category but the Flush, whose rules each game words its own way;
    // straights come before the board's straight discount. `lineTrips`: against a board three
    // of a kind a three of a kind is read by its kicker alone.
    static double Standing(HandValue hand, HandValue board, int32_t boardUp, bool lineTrips);
    // The share of the hands of board class `boardClass` (1 to 27) below the hand: the
    // categories under its own, and `standing` of its own category's hands.
    static double Percentile(int32_t boardClass, int32_t category, double standing);

private:
    static double HighCard(HandValue hand, HandValue board, int32_t boardUp);
    static double Pair(HandValue hand, HandValue board, int32_t boardUp);
    static double TwoPair(HandValue hand, HandValue board, int32_t boardUp);
    static double Trips(HandValue hand, HandValue board, bool lineTrips);
    static double FullHouse(HandValue hand, HandValue board);
    static double Quads(HandValue hand, HandValue board);
};
