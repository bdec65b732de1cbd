#pragma once

#include "engine/kel/kelScript.h"

// The pai gow round: set-up, the opening or the banker offer, the bets, the first deal, the
// deal, the hand setting, the settlement and the pause before the next round, one table step
// per state.
class PaigowRoomScript : public kelScript
{
public:
    void ChangeState(int32_t newState) override;

private:
    void StartRound();
    void EndRound();
};
