/*
 * Deals the least hand on entering state 0 and ends itself at the next state, or at once, with
 * dealing allowed again, when fewer than two seats can play.
 */
#include "games/poker/table/PokerLeastDealScript.h"

#include "casino/Game.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerLeastHand.h"
#include "games/poker/table/PokerLeastPlayScript.h"

namespace
{
// Ticks for the last card's flight, at a speed delay of 1.
constexpr int32_t kFlightTicks = 20;
} // namespace

void PokerLeastDealScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    PokerGame* game = ThePokerGame;
    if (newState == 0 && game && PokerLeastHand::Deal(*game) > 0)
    {
        const Game* casino = TheCasinoGame();
        // A speed delay of 2 waits 20 * 3 = 60 ticks.
        SetTicks(kFlightTicks * (casino ? casino->GetSpeedDelay() + 1 : 1));
        return;
    }
    if (newState == 0 && game)
        game->AllowDeal();
    FinishSubScript(*this);
}
