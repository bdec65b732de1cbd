#pragma once

#include "engine/kel/kelMotion.h"

#include <cstdint>

// A dealt card's flight that sets off once the dealer's pause after the card or shuffle sound
// is over. The card waits at the dealer meanwhile and the frames go on, so the table stays
// live; the pause is a tick count, so a sound that never plays cannot hold the deal.
class PokerCardFlight : public kelMotion
{
public:
    PokerCardFlight(kelScript* caller, int32_t x, int32_t y, int32_t holdTicks);

    void Init(kelActor* actor) override;
    void Update() override;

private:
    int32_t holdTicks = 0;
    uint32_t heldSince = 0;
};
