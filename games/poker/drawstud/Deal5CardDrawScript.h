#pragma once

#include "games/poker/drawstud/PokerHandScript.h"

#include <cstdint>

class PokerGame;

// The simple five-card draw's deal: every seat decides whether it antes, the dealer is always a
// seat of the hand, the ante is the stake base shared out among the seats, and five cards go to
// each seat from the seat after the dealer round to the dealer.
class Deal5CardDrawScript : public PokerHandScript
{
public:
    enum State : int32_t
    {
        kGather = 0,
        kShuffle = 1,
        kDecideAnte = 2,
        kSelectSeats = 3,
        kAnte = 4,
        kDeal = 5,
        kEnd = 6,
    };
    static constexpr int32_t kSimpleDrawStakeBase = 5000;
    static constexpr int32_t kCardRounds = 5;
    static constexpr int32_t kShuffleTicks = 4;
    static constexpr int32_t kChipsSound = 900;

    void ChangeState(int32_t newState) override;

    // The chips sound, when sound effects are on.
    static void PlayChips();
    // The ante in units for `seats` seats.
    static int32_t SimpleAnte(int32_t seats, int32_t betUnit);

private:
    void DecideAnte(PokerGame& game);
    void SelectSeats(PokerGame& game);
    void AnteOne(PokerGame& game);
    void DealOne(PokerGame& game);
};
