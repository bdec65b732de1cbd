/*
 * Forwards each question of the draw deciders to the PokerGame it wraps, keeping no copies, so
 * answers follow the game's present state. PokerPlayer.h is needed for GetSeat, where a player
 * pointer converts to PokerSeatMind.
 */
#include "games/poker/drawstud/computer/PokerGameDecisionTable.h"

#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

int32_t PokerGameDecisionTable::GetCurrentSeat() const
{
    return game.GetCurrentSeat();
}

PokerSeatMind* PokerGameDecisionTable::GetSeat(int32_t chair) const
{
    return game.GetSeat(chair);
}

const PokerPot& PokerGameDecisionTable::GetPot() const
{
    return game.GetPot();
}

int32_t PokerGameDecisionTable::IsHomeGame() const
{
    return game.IsHomeGame();
}

int32_t PokerGameDecisionTable::GetEarlyBet() const
{
    return game.GetSmallBet();
}

int32_t PokerGameDecisionTable::InTournament() const
{
    return game.InTournament();
}
