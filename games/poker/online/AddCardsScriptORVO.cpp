/*
 * Lists one flight per seat in the hand, to its newest card, for the base script to fly; on
 * landing, only a stud table has the seat's cards rearranged.
 */
#include "games/poker/online/AddCardsScriptORVO.h"

#include "games/poker/online/PokerORVO.h"
#include "games/poker/online/PokerTableCode.h"
#include "games/poker/online/WEXPokerGame.h"

#include <algorithm>

AddCardsScriptORVO::AddCardsScriptORVO()
{
    const PokerORVO* adapter = PokerORVO::Current();
    if (!adapter)
        return;
    // The new card sits in the first slot that was empty: the last one filled now.
    for (int32_t seat : SeatsFromDealersLeft())
    {
        const auto& cards = adapter->Mirror().Seat(seat).cards;
        // Counts the non-empty slots, which must fill from the front without gaps: three cards
        // followed by zeros give 3, so the flight goes to slot 2.
        const auto filled =
            static_cast<int32_t>(cards.size() - std::count(cards.begin(), cards.end(), 0));
        if (filled > 0)
            flights.push_back({seat, filled - 1});
    }
}

void AddCardsScriptORVO::Landed(int32_t seat)
{
    const PokerORVO* adapter = PokerORVO::Current();
    WEXPokerGame* table = WEXPokerGame::Current();
    if (adapter && table && adapter->Mirror().Family() == PokerTableCode::kStud)
        table->ArrangeSeatCards(seat, false, false);
}
