#pragma once

#include "engine/kel/kelScript.h"
#include "games/blackjack/BjArmFrames.h"

#include <cstdint>

// The dealer's arm carries one card to a seat, then, when that card was the one at the cut
// point, reaches for the cut card.
class BjDealToScript : public kelScript
{
public:
    static constexpr int32_t kFirstSeatArmView = 5031;
    static constexpr int32_t kCarryArmView = 5030;
    static constexpr int32_t kCutCardArmA = 5039;
    static constexpr int32_t kCutCardArmB = 5038;

    BjDealToScript(int32_t seat, int32_t hit, kelScript* caller);

    void ChangeState(int32_t newState) override;

    // The frame of the arm's picture at which the card leaves the hand.
    static int32_t ReleaseFrame(int32_t seat);

private:
    void HandOver();
    void CutCardFrame(bool done);

    int32_t seat;
    int32_t hit;
    bool atCutPoint = false;
    bool handedOver = false;
    bool shoeHidden = false;
    bool shoeShown = false;
    BjArmFrames frames;
};
