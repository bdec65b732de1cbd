/*
 * Answers the draw deciders from the on-line game at the moment of each call. It holds a reference
 * and no copies, so the game must outlive it.
 */
#include "games/poker/online/WEXDrawDecisionTable.h"

#include "games/poker/online/WEXPokerGame.h"
#include "games/poker/online/WEXPokerPlayer.h"

int32_t WEXDrawDecisionTable::GetCurrentSeat() const
{
    return table.GetCurrentSeat();
}

// Takes a chair at the table, not a seat number of the hand, and returns the game's own player.
PokerSeatMind* WEXDrawDecisionTable::GetSeat(int32_t chair) const
{
    return table.GetSeat(chair);
}

const PokerPot& WEXDrawDecisionTable::GetPot() const
{
    return table.GetPot();
}

int32_t WEXDrawDecisionTable::IsHomeGame() const
{
    return table.IsHomeGame();
}

int32_t WEXDrawDecisionTable::GetEarlyBet() const
{
    return table.GetBetBeforeDraw();
}
