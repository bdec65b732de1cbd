#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

// One half of the least hand under the poker room's script: the deal, then a wait for the
// cards' flight, or the play, then a pause over the shown hands. Either hands back to the room's
// script when done.
class PokerLeastHandScript : public kelScript
{
public:
    enum Half : int32_t
    {
        kDeal,
        kPlay,
    };

    explicit PokerLeastHandScript(Half half) : half(half) {}

    void ChangeState(int32_t newState) override;

private:
    // Deletes this script: the room's script moves on at its next update.
    void HandBack();

    Half half;
};
