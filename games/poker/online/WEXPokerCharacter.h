#pragma once

#include "casino/characters/BoardCharacter.h"

#include <cstdint>

// The character in a chair of the on-line poker table. Its remarks on plays and results may be
// handed to another chair's character (a broke seat grumbles over a win) or coloured by the
// money standings; whoever speaks, the waiting script is always woken.
class WEXPokerCharacter : public BoardCharacter
{
public:
    WEXPokerCharacter(int32_t x, int32_t y) : BoardCharacter(x, y) {}

    void SetTableSeat(int32_t seat) { tableSeat = seat; }
    int32_t GetTableSeat() const { return tableSeat; }

    void Remark(kelScript* caller, int32_t situation, double importance);
    void RemarkFold(kelScript* caller) { Remark(caller, 228, 0.25); }
    void RemarkFoldBigPot(kelScript* caller) { Remark(caller, 228, 0.75); }
    void RemarkCheck(kelScript* caller) { Remark(caller, 229, 0.25); }
    void RemarkBet(kelScript* caller) { Remark(caller, 230, 1.0); }
    void RemarkRaise(kelScript* caller) { Remark(caller, 231, 1.0); }
    void RemarkCall(kelScript* caller) { Remark(caller, 232, 0.75); }
    void RemarkWin(kelScript* caller) { Remark(caller, 207, 1.0); }
    // 236 when the player's own cards make a straight or better.
    void RemarkWinStrong(kelScript* caller);
    void RemarkWinUncontested(kelScript* caller) { Remark(caller, 233, 1.0); }
    void RemarkPlayerWins(kelScript* caller) { Remark(caller, 208, 1.0); }
    void RemarkPlayerWinsStrong(kelScript* caller) { Remark(caller, 235, 1.0); }
    void RemarkPlayerWinsUncontested(kelScript* caller) { Remark(caller, 234, 1.0); }
    void RemarkNone(kelScript* caller) { Remark(caller, -1, 1.0); }
    void RemarkGameOverLeader(kelScript* caller, bool close)
    {
        Remark(caller, close ? 209 : 10, 1.0);
    }
    void RemarkGameOverOther(kelScript* caller, bool close)
    {
        Remark(caller, close ? 210 : 11, 1.0);
    }

private:
    int32_t tableSeat = 0;
};
