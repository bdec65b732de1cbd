#pragma once

#include "engine/kel/kelScript.h"

// One card to the seat in turn during play: the dealer's double-down call, the reach, the card,
// the gesture, and the bust call when the card breaks the hand.
class BjHitScript : public kelScript
{
public:
    explicit BjHitScript(kelScript* caller) : kelScript(caller) {}

    void ChangeState(int32_t newState) override;
};
