#pragma once

#include "engine/kel/kelScript.h"

// The blackjack round, one table operation per state, from the set-up through the bets, the
// deal, insurance, the decisions, the dealer and the settlement to the next round.
class BjRoomScript : public kelScript
{
public:
    // Where the chat window opens at an on-line table, and its lines.
    static constexpr int32_t kChatX = 100;
    static constexpr int32_t kChatY = 200;
    static constexpr int32_t kChatLines = 5;

    void ChangeState(int32_t newState) override;

private:
    static void SetUpOnline(class Bj& table);
};
