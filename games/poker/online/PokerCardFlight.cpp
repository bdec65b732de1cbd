#include "games/poker/online/PokerCardFlight.h"

#include "engine/kel/kelHost.h"

PokerCardFlight::PokerCardFlight(kelScript* caller, int32_t x, int32_t y, int32_t holdTicks)
    : kelMotion(caller), holdTicks(holdTicks)
{
    SetTarget(x, y);
}

void PokerCardFlight::Init(kelActor* actor)
{
    kelMotion::Init(actor);
    heldSince = kelNow();
}

void PokerCardFlight::Update()
{
    if (holdTicks > 0)
    {
        if (!kelPeriodPassed(heldSince, holdTicks))
            return;
        holdTicks = 0;
        // The steps are timed from the end of the pause, not from the deal.
        lastStepTick = kelNow();
    }
    kelMotion::Update();
}
