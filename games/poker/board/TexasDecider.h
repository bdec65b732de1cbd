#pragma once

#include <cstdint>

class PokerGame;
class PokerPlayer;

// What a seat does in a Texas Hold'em hand when its turn comes (0 fold, 1 check, 2 bet,
// 3 call, 4 raise), for a computer seat to play and for the human as the suggested play. A bet
// or raise leaves its betting level 1 to 3 in the seat. The seat's personality sets how loose
// and how bold it is, its record of the other chairs how it reads them, and random draws keep
// it from being predictable.
class TexasDecider
{
public:
    static int32_t DecideTexasAction(int32_t boardUp, int32_t dealtCount, int32_t liveCount);
    // The table's current seat becomes the one the steps below read and write.
    static void ConsultCurrentSeat();
    static int32_t DecideTexasFirstRound(int32_t dealtCount, int32_t liveCount);
    static int32_t DecideTexasLaterRound(int32_t boardUp, int32_t dealtCount, int32_t liveCount);
    static double EstimateTexasWinChance(int32_t boardUp, int32_t dealtCount);
    // 1 when it set a raise or bluff intent, else 0 with the intent left alone.
    static int32_t ChooseRaiseLevel(int32_t liveCount);

private:
    static bool RaiseTest(int32_t level, int32_t boardUp);
    static int32_t FreeBet();
    static int32_t RaiseIntentStep(int32_t boardUp);
    static int32_t NoRaiseStep();
    static int32_t StrongestHand();
    static int32_t PotOdds(int32_t liveCount);
    static void Analyze(int32_t boardUp, int32_t dealtCount, int32_t liveCount);
    static void DrawFlopFactors();
    // The other live seats' checks this round, 0 once one of them has bet or raised.
    static int32_t ChecksBeforeAnyBet();
    // How much an opponent who plays few hands weighs, from its bets and calls and the board's
    // suits.
    static double OpponentFactor(int32_t other);
    static bool Owed();
    static int32_t BetOrRaise();
};
