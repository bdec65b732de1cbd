#include "games/roulette/ChipSweepCycle.h"

#include "engine/kel/kelProp.h"
#include "games/roulette/Roulette.h"
#include "games/roulette/RouletteBetArea.h"

#include <algorithm>

// The step that reaches the clearing cel may also end the loop and delete the cycle, so the
// felt is cleared just before it; a rake shorter than that clears before its last step.
void ChipSweepCycle::Update()
{
    if (!cleared && client && TheRoulette &&
        client->GetCel() >= std::min(kClearCel, client->GetLastCel()) - 1)
    {
        cleared = true;
        for (int32_t spot = 0; spot < RouletteRules::kSpotCount; ++spot)
            TheRoulette->GetSpot(spot)->ResetBets();
    }
    kelEndLoop::Update();
}
