#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

// The opening deal: two cards round the seats in the round from seat 0, each time ending with
// the dealer's.
class BjDealScript : public kelScript
{
public:
    void ChangeState(int32_t newState) override;

private:
    // The seat after `from` that takes part, stopping at the dealer's seat in any case.
    static int32_t NextSeatInRound(int32_t from);
    void Finish();

    int32_t seat = 0;
};
