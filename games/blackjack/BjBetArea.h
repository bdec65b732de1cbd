#pragma once

#include "casino/bank/BetArea.h"

#include <cstdint>

class BjPlayer;

// A seat's betting circle: a transparent hit area holding the bets of the seat's four split
// hands; bet 1 is also the insurance bet before any split.
class BjBetArea : public BetArea
{
public:
    static constexpr int32_t kBets = 4;

    CasinoBet* CreateBet() override;
    int32_t IsOpen(int32_t adding) override;

    // The money side of the action of the seat in turn on its circle.
    void ApplyAction(BjPlayer& player);
    // Bet k's stack and its tag, 15 pixels above it, at split slot `slot` of the seat.
    void MoveBetToSlot(int32_t bet, int32_t slot);
    CasinoBet& Bet(int32_t index) const { return *GetBet(0, index); }

    // Half of an amount's whole dollars, with 50 cents when they are odd.
    static Money HalfOf(const Money& amount);

private:
    void ApplySplit(int32_t current, int32_t hands, const Money& stake);
};
