/*
 * Runs the deal as a chain of states, looping through shuffle, deal and advance once for each
 * place at the table. The loop starts at the table's first deal seat, and dealSeat carries the
 * current place from state to state. A place is dealt either by a child script that animates it or
 * at once by the table. After the last place the script ends the animation, tidies the table, lets
 * the turns go on and has its client remove it.
 */
#include "games/paigow/PaigowDealScript.h"

#include "casino/room/Game.h"
#include "engine/kel/kelCycleForwardTo.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelSound.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowDealToScript.h"
#include "games/paigow/PaigowPlayer.h"

namespace
{
constexpr int32_t kFastestDelay = 2;
constexpr int32_t kShuffleSound = 101008;
constexpr int32_t kQuickShuffleTicks = 3;
constexpr int32_t kPlaceTicks = 20;
constexpr int32_t kCards = 7;

bool Animating()
{
    // This is asked anew for each place, so turning animations off during a deal takes effect at
    // the next place.
    const Game* game = TheCasinoGame();
    return game && game->AnimationsOn() && ThePaigow && !ThePaigow->IsDealAnimationOff();
}
} // namespace

void PaigowDealScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    Paigow* table = ThePaigow;
    if (!table)
        return;
    Game* game = TheCasinoGame();
    switch (newState)
    {
        case 0:
            if (game && game->GetSpeedDelay() < kFastestDelay)
                table->SetNoDealAnimation(1);
            dealSeat = table->GetFirstDealSeat();
            table->StartDealAnimation(this);
            break;
        case 1:
            if (!game || !game->AnimationsOn() || !table->GetDeckView())
            {
                // With no shuffle to watch, a short wait moves the script on instead of the cycle.
                SetTicks(kQuickShuffleTicks);
                break;
            }
            table->GetDeckView()->Show();
            table->GetDeckView()->SetCel(0);
            table->GetDeckView()->SetCycle(
                new kelCycleForwardTo(table->GetDeckView()->GetLastCel(), this));
            if (kelSound* sound = kelGameSound(); sound && game->SoundEffectsOn())
                sound->Play(kShuffleSound);
            break;
        case 2:
            DealPlace();
            break;
        case 3:
            NextPlace();
            break;
        case 4:
            table->EndDealAnimation(this);
            break;
        default:
            Finish();
            break;
    }
}

void PaigowDealScript::DealPlace()
{
    Paigow* table = ThePaigow;
    SetNextState(3);
    const PaigowPlayer* player = table->GetPlayer(dealSeat);
    // The dealer counts as seated without a player record. An empty seat is never animated, but it
    // is still dealt its seven cards below.
    const bool seated = dealSeat == Paigow::kDealerSeat || (player && player->IsSeated());
    if (seated && Animating())
    {
        SetScript(new PaigowDealToScript(dealSeat, this));
        return;
    }
    if (kelProp* deck = table->GetDeckView())
    {
        deck->Hide();
        deck->SetCel(0);
    }
    table->DealCards(dealSeat, kCards);
    SetTicks(kPlaceTicks);
}

void PaigowDealScript::NextPlace()
{
    // The last place is the one just before the first, going round. With five seats and a start at
    // 2, the order is 2, 3, 4, 0, 1.
    const int32_t last = (ThePaigow->GetFirstDealSeat() + Paigow::kSeats - 1) % Paigow::kSeats;
    if (dealSeat != last)
    {
        dealSeat = (dealSeat + 1) % Paigow::kSeats;
        // At the last place the next state is left alone, so the script runs on to state 4 instead
        // of back to the shuffle.
        SetNextState(1);
    }
    SetTicks(0);
}

// The script no longer exists when this returns, so ChangeState must not touch a member after
// calling it.
void PaigowDealScript::Finish()
{
    Paigow* table = ThePaigow;
    table->HideIdleHands();
    for (kelProp* arm : {table->GetArmA(), table->GetArmB()})
        if (arm)
            arm->Hide();
    table->ResumeTurnsAfter(3);
    if (auto* round = static_cast<kelScript*>(GetClient()))
        round->SetScript(nullptr); // deletes this script: nothing may follow
}
