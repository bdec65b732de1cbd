/*
 * Gives the player in turn one more card, as a chain of states from 0 to 4. Each state either
 * starts one action, handing over this script as its caller, or waits 0 when it has nothing to
 * play. Without a table or a current player the script ends at once, whatever the state.
 */
#include "games/blackjack/BjHitScript.h"

#include "casino/files/GameBlock.h"
#include "casino/room/Game.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelView.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjAI.h"
#include "games/blackjack/BjDealToScript.h"
#include "games/blackjack/BjDealer.h"
#include "games/blackjack/BjDealerToReadyScript.h"
#include "games/blackjack/BjDeck.h"
#include "games/blackjack/BjHand.h"
#include "games/blackjack/BjPlayer.h"
#include "games/blackjack/BjScriptEnd.h"

namespace
{
constexpr int32_t kDoubleDownCall = 6;
constexpr int32_t kBustCall = 5;
constexpr int32_t kHurryBelowDelay = 2;
} // namespace

void BjHitScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    BjPlayer* player = TheBj ? TheBj->GetCurrentGambler() : nullptr;
    if (!player)
        return EndBjScript(*this);
    // Read before state 1 can turn on the hurry; state 1 asks again after doing so.
    const bool animating = TheBj->IsAnimating();
    switch (newState)
    {
        case 0:
            if (player->action == BjAI::kDoubleDown)
                return TheBj->GetDealer()->Speak(kDoubleDownCall, this);
            return Bj::Wait(*this, 0);
        case 1:
            // A delay of 0 or 1 turns on the hurry, which lasts until state 4 clears it.
            if (Game* game = TheCasinoGame())
                if (game->GetSpeedDelayFor(GameBlock::kBlackjack) < kHurryBelowDelay)
                    TheBj->SetHurry(1);
            if (!TheBj->IsAnimating())
                return Bj::Wait(*this, 0);
            return SetScript(new BjDealerToReadyScript(1, this));
        case 2:
            // With animation a script of its own brings the card to the seat in turn; otherwise
            // the card is dealt directly here.
            if (animating)
                return SetScript(new BjDealToScript(TheBj->GetTurn(), 1, this));
            TheBj->DealNextCard(this);
            // Either sign that the shoe is due for a shuffle switches its picture to the one with
            // the cut card.
            if (BjDeck* shoe = TheBj->GetShoe())
                if (shoe->IsShuffleNeeded() ||
                    shoe->IsPastShufflePoint(TheBj->GetRules().shufflePoint))
                    if (kelView* view = TheBj->GetShoeView())
                    {
                        view->SetView(Bj::kCutCardShoeView);
                        view->Show();
                    }
            return;
        case 3:
            if (!animating)
                return Bj::Wait(*this, 0);
            return TheBj->GetDealer()->PlayDealGesture(this);
        case 4:
            // Cleared whether or not state 1 set it, so the hurry does not outlast this card.
            TheBj->SetHurry(0);
            for (kelProp* arm : {TheBj->GetArmA(), TheBj->GetArmB()})
                if (arm)
                    arm->Hide();
            // The hard total decides a bust: soft 26 with hard 16 plays on, while hard 22 gets the
            // marker and the call.
            if (player->GetHand().GetHardTotal() > BjTotal::kBlackjack)
            {
                player->GetHand().ShowMarker(BjHand::kBustMarker);
                return TheBj->GetDealer()->Speak(kBustCall, this);
            }
            return Bj::Wait(*this, 0);
        default:
            return EndBjScript(*this);
    }
}
