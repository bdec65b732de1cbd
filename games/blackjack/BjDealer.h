#pragma once

#include "casino/characters/CasinoDealer.h"

#include <cstdint>

class kelScript;

// The blackjack dealer: his deal gesture with both arms, and his lines by situation.
class BjDealer : public CasinoDealer
{
public:
    static constexpr int32_t kNoLine = -1;
    static constexpr int32_t kGestureA = 5037;
    static constexpr int32_t kGestureB = 5036;

    void PlayDealGesture(kelScript* caller);
    // Says the situation's line when there is one and the "Dealer voice" option is on; the
    // caller wakes when it ends, or at once.
    void Speak(int32_t situation, kelScript* caller);
    // The lip-sync group of a situation at the table as it stands, or kNoLine.
    static int32_t LineGroup(int32_t situation);
};
