#pragma once

#include "casino/bank/BetArea.h"

#include <cstdint>

// A seat's betting circle at the pai gow table, one bet of one player; the dealer's area takes
// the dealer's bet against a player banker.
class PaigowBetArea : public BetArea
{
public:
    static constexpr int32_t kView = 2012;

    CasinoBet* CreateBet() override;
    // Picture, chips, odds and stack place of the seat's area.
    void SetUpForSeat(int32_t seat);
};
