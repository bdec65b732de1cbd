#pragma once

#include "casino/characters/CasinoDealer.h"

#include <cstdint>

class kelScript;

// The croupier: calls the bets closed with its no-more-bets animation and rakes the lost
// chips with its sweep.
class RouletteDealer : public CasinoDealer
{
public:
    static constexpr int32_t kPriority = 25;
    static constexpr int32_t kSweepView = 110019;
    static constexpr int32_t kNoMoreBetsView = 110018;
    static constexpr int32_t kCelTicks = 5;
    static constexpr int32_t kSpinTalkGroup = 50125;
    static constexpr int32_t kClosingLine = 2;

    void Init() override;
    void CallNoMoreBets();
    void StartSweep(kelScript* caller);
};
