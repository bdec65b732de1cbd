/*
 * Runs the opening deal as a loop of states. State 0 picks the first seat, state 1 gives it a
 * card, and state 2 moves to the next seat and goes back to 1 until the dealer holds two cards;
 * then come the dealer's gesture and the hand-back to the round's script. With animation on, the
 * steps wait for child scripts that get this one as their caller; without it, plain waits drive
 * the same states.
 */
#include "games/blackjack/BjDealScript.h"

#include "casino/files/GameBlock.h"
#include "casino/room/Game.h"
#include "engine/kel/kelProp.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjDealToScript.h"
#include "games/blackjack/BjDealer.h"
#include "games/blackjack/BjDealerToReadyScript.h"
#include "games/blackjack/BjHand.h"
#include "games/blackjack/BjPlayer.h"

namespace
{
constexpr int32_t kHurryBelowDelay = 2;
constexpr int32_t kCardPauseTicks = 3;
constexpr int32_t kLastDealtSeat = 3;
} // namespace

int32_t BjDealScript::NextSeatInRound(int32_t from)
{
    int32_t next = from;
    do
        next = next >= Bj::kDealerSeat ? 0 : next + 1;
    while (next != Bj::kDealerSeat && !TheBj->GetSeat(next)->IsInRound());
    return next;
}

void BjDealScript::Finish()
{
    TheBj->SetHurry(0);
    for (kelProp* arm : {TheBj->GetArmA(), TheBj->GetArmB()})
        if (arm)
            arm->Hide();
    // The next turn step then reaches the dealer's seat and ends the dealing pass.
    TheBj->SetTurn(kLastDealtSeat);
    auto* round = static_cast<kelScript*>(GetClient());
    if (!round)
        return;
    round->SetNextState(Bj::kNextTurnState);
    round->SetScript(nullptr);
    Bj::Wait(*round, 0);
}

void BjDealScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    if (!TheBj)
        return;
    switch (newState)
    {
        case 0:
            seat = TheBj->GetSeat(0)->IsInRound() ? 0 : NextSeatInRound(0);
            if (Game* game = TheCasinoGame())
                if (game->GetSpeedDelayFor(GameBlock::kBlackjack) < kHurryBelowDelay)
                    TheBj->SetHurry(1);
            if (!TheBj->IsAnimating())
                return Bj::Wait(*this, 0);
            return SetScript(new BjDealerToReadyScript(1, this));
        case 1:
            // The arm script deals the card itself at its release frame, so dealing here as well
            // would give the seat a second one.
            if (TheBj->IsAnimating())
                return SetScript(new BjDealToScript(seat, 0, this));
            TheBj->DealInitialCard(seat);
            return Bj::Wait(*this, 0);
        case 2:
            if (TheBj->DealerHand().Count() >= 2)
                return Bj::Wait(*this, 0);
            seat = NextSeatInRound(seat);
            // Set before either way of waiting, so both lead back to dealing and not on to the
            // gesture.
            SetNextState(1);
            if (!TheBj->IsAnimating())
                return Bj::Wait(*this, kCardPauseTicks);
            return SetScript(new BjDealerToReadyScript(0, this));
        case 3:
            if (!TheBj->IsAnimating())
                return Bj::Wait(*this, 0);
            return TheBj->GetDealer()->PlayDealGesture(this);
        default:
            return Finish();
    }
}
