#pragma once

#include "games/poker/table/CardSet.h"

#include <cstdint>

// What a seat does in an Omaha Hi-Lo hand, as the Omaha decider answers, with the low half
// weighed in: the ace-to-eight cards add to the start score, and after the flop the seat's
// low hand and the lows the board allows blend into the win estimate. The raise-level choice
// keeps to the seat's Omaha numbers.
class OmahaHiLoDecider
{
public:
    static int32_t DecideOmahaHiLoAction(int32_t boardUp, int32_t dealtCount, int32_t liveCount);
    static void ConsultCurrentSeat();
    static int32_t DecideOmahaHiLoFirstRound(int32_t liveCount);
    static int32_t DecideOmahaHiLoLaterRound(int32_t boardUp, int32_t dealtCount,
                                             int32_t liveCount);
    static double EstimateOmahaHiLoWinChance(int32_t boardUp, int32_t dealtCount);
    // The low score of four hole cards.
    static int32_t LowScore(const CardSet& cards);

private:
    static void Analyze(int32_t boardUp, int32_t dealtCount, int32_t liveCount);
};
