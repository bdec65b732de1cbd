#include "games/poker/table/PokerLeastHandScript.h"

#include "casino/Game.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerLeastHand.h"

namespace
{
// At a speed delay of 0: the last card's flight, and the shown hands' pause.
constexpr int32_t kFlightTicks = 20;
constexpr int32_t kShownTicks = 60;

int32_t Slowed(int32_t ticks)
{
    const Game* casino = TheCasinoGame();
    return ticks * (casino ? casino->GetSpeedDelay() + 1 : 1);
}
} // namespace

void PokerLeastHandScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    PokerGame* game = ThePokerGame;
    if (newState != 0 || !game)
        return HandBack();
    if (half == kPlay)
    {
        PokerLeastHand::Play(*game);
        SetTicks(Slowed(kShownTicks));
        return;
    }
    if (PokerLeastHand::Deal(*game) > 0)
    {
        SetTicks(Slowed(kFlightTicks));
        return;
    }
    // Fewer than two seats can pay: the deal dialog comes back.
    game->AllowDeal();
    HandBack();
}

void PokerLeastHandScript::HandBack()
{
    if (auto* parent = static_cast<kelScript*>(GetClient()))
    {
        parent->SetTicks(0);
        parent->SetScript(nullptr); // deletes this script: nothing may follow
    }
}
