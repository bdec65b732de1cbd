#pragma once

#include "engine/kel/kelScript.h"
#include "games/blackjack/BjArmFrames.h"

#include <cstdint>

// The dealer's arms reach for the shoe to deal, or come back from dealing.
class BjDealerToReadyScript : public kelScript
{
public:
    BjDealerToReadyScript(int32_t toDeal, kelScript* caller);

    void ChangeState(int32_t newState) override;

private:
    void ShowShoeAtCutPoint();

    int32_t toDeal;
    bool shoeChecked = false;
    BjArmFrames frames;
};
