#pragma once

#include "games/poker/drawstud/PokerHandScript.h"

#include <cstdint>

// One seat's turn in a betting round of the simple five-card draw. The human answers by the
// play dialog and, for a bet or raise, the bet dialog; a computer seat bets or raises one unit
// one time in four and otherwise checks or calls, never folding. The pot's answer tells the hand
// flow whether another turn follows, the round is over, or one seat is left.
class Draw5MakePlayScript : public PokerHandScript
{
public:
    enum State : int32_t
    {
        kWhoActs = 0,
        kReadPlay = 1,
        kReadBet = 2,
        kComputer = 3,
        kApply = 4,
    };
    static constexpr int32_t kRaiseChances = 4;
    static constexpr int32_t kComputerBet = 1;
    static constexpr int32_t kBetOK = 32700;
    static constexpr int32_t kBetCancel = 32701;

    void ChangeState(int32_t newState) override;

    // The computer seat's decision and action; wakes the turn and answers 1.
    static int32_t Draw5ComputerTurn(kelScript* turn);
    // The current seat calls, or calls all-in.
    static void Draw5CallCurrentSeat();
    // The current seat opens or raises by `amount` dollars, or does either all-in.
    static void Draw5RaiseCurrentSeat(int32_t amount);

private:
    void WhoActs();
    void ReadPlay();
    void ReadBet();
    void Apply();
    void Next(int32_t state);
};
