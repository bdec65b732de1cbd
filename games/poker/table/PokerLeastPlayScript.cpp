/*
 * Plays the dealt hand to its end on entering state 0, keeps the result on screen for a while, and
 * returns control to the parent script at the next state.
 */
#include "games/poker/table/PokerLeastPlayScript.h"

#include "casino/Game.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerLeastHand.h"

namespace
{
constexpr int32_t kShownTicks = 60;
} // namespace

void PokerLeastPlayScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    PokerGame* game = ThePokerGame;
    if (newState == 0 && game)
    {
        PokerLeastHand::Play(*game);
        const Game* casino = TheCasinoGame();
        SetTicks(kShownTicks * (casino ? casino->GetSpeedDelay() + 1 : 1));
        return;
    }
    FinishSubScript(*this);
}
void FinishSubScript(kelScript& script)
{
    // The parent is fetched first, because `script` can't be used once SetScript has run.
    if (auto* parent = static_cast<kelScript*>(script.GetClient()))
    {
        parent->SetTicks(0);
        parent->SetScript(nullptr); // deletes the script: nothing may follow
    }
}
