#pragma once

#include <cstdint>

// What a seat does in a Cincinnati hand (four own cards, four board cards turned one at a
// time, half the pot to the best high hand and half to the seat with the deciding card of the
// split card's suit) when its turn comes, as the Texas decider answers. At its first decision
// of each round it judges where its high hand stands among the hands the board allows and how
// likely it holds the deciding card; the win estimate discounts both by what the others did.
class CincinnatiDecider
{
public:
    static int32_t DecideCincinnatiAction(int32_t boardUp, int32_t dealtCount, int32_t liveCount);
    static void ConsultCurrentSeat();
    static void EstimateCincinnatiHand(int32_t boardUp);
    static double CincinnatiWinEstimate(int32_t boardUp, int32_t dealtCount);
    // The pot-odds term; drawn only when the seat owes and reconsiders.
    static int32_t FoldTerm(int32_t boardUp, int32_t liveCount);
    // After a new estimate has set the intent back to 1: the sure and near-sure intents.
    static void MarkStrongHand(int32_t boardUp);

private:
    // What the high-hand reading leaves for the draws.
    struct Reading
    {
        int32_t category = 0;
        int32_t boardClass = 0;
        uint32_t handStraights = 0;
        uint32_t boardStraights = 0;
        int16_t handSuited = 0;
    };

    static bool SplitCardUp(int32_t boardUp);
    // Writes the seat's high percentile.
    static Reading ReadHigh(int32_t boardUp);
    // Writes the split chance, and the draw bonus of the suits whose deciding card it holds.
    static void EstimateSplit(int32_t boardUp);
    static double DrawBonus(int32_t boardUp, const Reading& reading);
};
