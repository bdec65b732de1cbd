#pragma once

#include "casino/characters/CasinoDealer.h"

#include <cstdint>

class kelScript;

// The stickman: he greets, banters while the human bets, pushes the dice out, calls each roll
// and its winners, and rakes the losing chips off the felt.
class CrapsStickMan : public CasinoDealer
{
public:
    static constexpr int32_t kSpeechBase = 51000;
    static constexpr int32_t kSweepView = 4044;
    static constexpr int32_t kSweepPeriod = 5;
    static constexpr int32_t kGreeting = 2275;
    static constexpr int32_t kOddsReturned = 3500;

    void Init() override;
    int32_t WantsToSpeak() override;

    // A call of the group; the script goes on to `nextState` (unless -1) when it ends.
    void Call(int32_t group, kelScript* script, int32_t nextState);
    void Banter(kelScript* script, int32_t nextState);
    void CallDiceOut(kelScript* script, int32_t nextState);
    void CallRoll(kelScript* script);
    // Rakes the losing chips; the script goes on at once when there are none to rake.
    void PlaySweepAnimation(kelScript* script, int32_t nextState);
};
