/*
 * Plays the croupier's two animations and ties each to a waiting script, whose timer is cleared
 * and which is handed to the cycle as its caller.
 */
#include "games/roulette/RouletteDealer.h"

#include "casino/online/ORVO.h"
#include "casino/room/Game.h"
#include "engine/kel/kelEndLoop.h"
#include "engine/kel/kelScript.h"
#include "games/roulette/ChipSweepCycle.h"
#include "games/roulette/Roulette.h"
#include "games/roulette/RouletteRoomScript.h"

void RouletteDealer::Init()
{
    CasinoDealer::Init();
    SetPriority(kPriority);
}

void RouletteDealer::CallNoMoreBets()
{
    kelScript* script = TheRoulette ? TheRoulette->GetRoundScript() : nullptr;
    if (!script)
        return;
    // Set before the paths split, so the round goes on to kAdvanceTurn whether the speech or the
    // animation holds the script.
    script->SetNextState(RouletteRoomScript::kAdvanceTurn);
    const Game* game = TheCasinoGame();
    if (TheORVOCore || !game || !game->AnimationsOn())
    {
        PlaySync(kSpinTalkGroup, kClosingLine, script, 0);
        return;
    }
    SetCyclePeriod(kCelTicks);
    SetView(kNoMoreBetsView);
    SetCel(0);
    // The speech gets no script here: the cycle below has it, so the two do not both drive the
    // round.
    PlaySync(kSpinTalkGroup, kClosingLine, nullptr, 0);
    script->ClearTimer();
    SetCycle(new kelEndLoop(script));
    Show();
}

void RouletteDealer::StartSweep(kelScript* caller)
{
    SetCyclePeriod(kCelTicks);
    SetView(kSweepView);
    SetCel(0);
    if (caller)
        caller->ClearTimer();
    SetCycle(new ChipSweepCycle(caller));
    Show();
}
