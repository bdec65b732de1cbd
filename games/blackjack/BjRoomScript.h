#pragma once

#include "engine/kel/kelScript.h"

// The blackjack round, one table operation per state, from the set-up through the bets, the
// deal, insurance, the decisions, the dealer and the settlement to the next round.
class BjRoomScript : public kelScript
{
public:
    void ChangeState(int32_t newState) override;

private:
    static void SetUpOnline(class Bj& table);
};
