#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

// The opening deal at an on-line table: one card every 15 ticks, the first pass to the seated
// players in seat order and the dealer, then the second pass; the cards are already in the
// table state, this only shows them.
class DealBJScriptORVO : public kelScript
{
public:
    static constexpr int32_t kCardTicks = 15;
    enum State : int32_t
    {
        kStart,
        kDealOne,
        kNextSeat,
        kEnd
    };

    void ChangeState(int32_t newState) override;

    // The seat being dealt (4 the dealer, -1 before the first) and the pass, for the whole
    // program.
    static int16_t DealSeat;
    static int16_t DealPass;

private:
    static int16_t NextPresentSeat(int32_t after);
};
