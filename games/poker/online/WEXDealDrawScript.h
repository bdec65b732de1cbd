#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

class WEXPokerGame;

// The start of every hand at the on-line room's own draw table: the seats that can play are
// dealt in, the dealer moves on, the antes are taken and five cards go round one at a time,
// starting left of the dealer. Its end wakes the room script, which plays the hand.
class WEXDealDrawScript : public kelScript
{
public:
    static constexpr int32_t kCards = 5;

    void ChangeState(int32_t newState) override;

private:
    void TakeSeats(WEXPokerGame& table);
    void PayAnte(WEXPokerGame& table);
    void AfterAnte(WEXPokerGame& table);
    void DealNext(WEXPokerGame& table);
    void HandBack(WEXPokerGame& table);
    void Go(int32_t state, int32_t ticks);
};
