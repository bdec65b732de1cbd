#include "games/poker/online/DealDrawScriptORVO.h"

#include "games/poker/online/PokerORVO.h"

DealDrawScriptORVO::DealDrawScriptORVO()
{
    const PokerORVO* adapter = PokerORVO::Current();
    if (!adapter)
        return;
    const std::vector<int32_t> seats = SeatsFromDealersLeft();
    // The record holds as many cards as the table's game deals: the rounds end with them.
    for (int32_t slot = 0; slot < PokerSeatRecord::kCards; ++slot)
        for (int32_t seat : seats)
            if (adapter->Mirror().Seat(seat).cards[slot] != 0)
                flights.push_back({seat, slot});
}
