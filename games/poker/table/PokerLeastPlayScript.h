#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

// The least hand's play under the poker room's script: the betting round, the showdown and the
// payments at once, a pause over the shown hands, then back to the room's script.
class PokerLeastPlayScript : public kelScript
{
public:
    PokerLeastPlayScript() = default;

    void ChangeState(int32_t newState) override;
};

// Hands back to the script `script` runs under, which moves on at its next update; deletes
// `script`.
void FinishSubScript(kelScript& script);
