#pragma once

#include "games/poker/drawstud/PokerHandScript.h"

#include <cstdint>

class PokerGame;

// The deal of a stud hand under the poker room's script: the seats, the dealer, the shuffle,
// the antes and the hole cards. The stud hand flow deals every card after these.
class DealStudScript : public PokerHandScript
{
public:
    void ChangeState(int32_t newState) override;

private:
    void SelectSeats(PokerGame& game);
    void ChooseDealer(PokerGame& game);
    void SitOutExtraSeats(PokerGame& game);
    void NumberSeats(PokerGame& game);
    void OpenPot(PokerGame& game);
    void ActOnAnte(PokerGame& game);
    void DealOneCard(PokerGame& game);

    int32_t seatsServed = 0;
    int32_t cardRound = 0;
};
