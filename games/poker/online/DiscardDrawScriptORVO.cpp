/*
 * Lists a flight for each replacement card the mirror records for one seat, which the base script
 * then flies in slot order.
 */
#include "games/poker/online/DiscardDrawScriptORVO.h"

#include "games/poker/online/PokerORVO.h"
#include "games/poker/online/PokerTableMirror.h"
#include "games/poker/online/WEXPokerGame.h"
#include "games/poker/online/WEXPokerPlayer.h"

DiscardDrawScriptORVO::DiscardDrawScriptORVO(int32_t seat)
{
    const PokerORVO* adapter = PokerORVO::Current();
    const WEXPokerGame* table = WEXPokerGame::Current();
    const WEXPokerPlayer* player = table ? table->GetSeat(seat) : nullptr;
    if (!adapter || !player || seat < 0 || seat >= PokerTableState::kSeats)
        return;
    const PokerSeatRecord& record = adapter->Mirror().Seat(seat);
    // Kept cards occupy the first slots, so a seat that kept 2 starts at slot 2.
    for (int32_t slot = player->CountCards(); slot < PokerTableMirror::kMaxDiscards; ++slot)
        if (record.cards[slot] != 0)
            flights.push_back({seat, slot});
}
