#pragma once

#include "games/poker/drawstud/PokerHandScript.h"

#include <cstdint>

class PokerGame;

// The draw family's deal: the seats that can pay a unit, the dealer by the memory of the
// game's form, the shuffle, the home form's antes and five cards to each seat face down, one
// flight after the other. It leaves the hand state for the draw hand flow and hands back to the
// room's script.
class DealDrawScript : public PokerHandScript
{
public:
    enum State : int32_t
    {
        kSelectSeats = 0,
        kShuffle = 1,
        kOpenPot = 2,
        kOpenAntes = 3,
        kAnte = 4,
        kAfterAnte = 5,
        kDeal = 6,
        kEnd = 8,
    };
    static constexpr int32_t kCardRounds = 5;
    static constexpr int32_t kAnteTicks = 15;

    void ChangeState(int32_t newState) override;

    // The chair that deals the next hand of the game's form, stored in that form's memory.
    static int32_t ChooseDealer(PokerGame& game);
    // The first chair after `chair` whose seat is in the hand (status not 0).
    static int32_t NextSeatInHand(const PokerGame& game, int32_t chair);

private:
    void SelectSeats(PokerGame& game);
    void AfterAnte(PokerGame& game);
    void DealOne(PokerGame& game);

    // Seats dealt a card in the current card round.
    int32_t seatsServed = 0;
    int32_t cardRound = 0;
};
