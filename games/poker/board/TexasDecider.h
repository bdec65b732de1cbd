#pragma once

#include <cstdint>

// What a seat does in a Texas Hold'em hand when its turn comes (0 fold, 1 check, 2 bet,
// 3 call, 4 raise), for a computer seat to play and for the human as the suggested play. A bet
// or raise leaves its betting level 1 to 3 in the seat. Before the flop the seat plays by its
// starting-hand class; after it by a win estimate against each opponent, which it reads as
// one who plays every hand or as one whose bets tell what it holds.
class TexasDecider
{
public:
    static int32_t DecideTexasAction(int32_t boardUp, int32_t dealtCount, int32_t liveCount);
    // The table's current seat becomes the one the steps read and write.
    static void ConsultCurrentSeat();
    static int32_t DecideTexasFirstRound(int32_t dealtCount, int32_t liveCount);
    static int32_t DecideTexasLaterRound(int32_t boardUp, int32_t dealtCount, int32_t liveCount);
    static double EstimateTexasWinChance(int32_t boardUp, int32_t dealtCount);

private:
    static void Analyze(int32_t boardUp, int32_t dealtCount, int32_t liveCount);
    static void DrawFlopFactors();
    // How much an opponent read by its bets weighs, with the fear of a suited board.
    static double OpponentFactor(int32_t other);
};
