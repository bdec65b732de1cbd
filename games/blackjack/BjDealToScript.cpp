/*
 * Animates one dealt card as a small state machine driven by a frame counter. The constructor puts
 * up the arm pictures, state 1 steps through them and deals the card on the way, and states 2 and
 * 3 run a second picture for the cut card when it is due. The last state restores the arms'
 * priorities and ends the script. One-shot flags guard the card and the shoe changes, because the
 * steps test for a frame reached or passed.
 */
#include "games/blackjack/BjDealToScript.h"

#include "engine/kel/kelGame.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelSound.h"
#include "engine/kel/kelView.h"
#include "engine/platform/Random.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjScriptEnd.h"

#include <iterator>

namespace
{
constexpr int32_t kStepTicks = 4;
constexpr int32_t kDealSounds[] = {101003, 101004, 101005};
constexpr int32_t kHideShoeFrame = 3;
constexpr int32_t kShowCutCardFrame = 7;
// The arms' own priorities while a card is carried: the carrying arm goes behind.
constexpr int32_t kCarryPriorityA = 50;
constexpr int32_t kCarryPriorityB = 51;

// A negative priority leaves the arm's own unchanged, which lets the cut card pictures keep the
// carrying order.
void SetArm(kelProp* arm, int32_t view, int32_t priority)
{
    if (!arm)
        return;
    arm->SetView(view);
    arm->SetCel(0);
    if (priority >= 0)
        arm->SetPriority(priority);
}
} // namespace

BjDealToScript::BjDealToScript(int32_t seat, int32_t hit, kelScript* caller)
    : kelScript(caller), seat(seat), hit(hit)
{
    if (!TheBj)
        return;
    SetArm(TheBj->GetArmA(), kFirstSeatArmView + seat, kCarryPriorityA);
    SetArm(TheBj->GetArmB(), kCarryArmView, kCarryPriorityB);
}

int32_t BjDealToScript::ReleaseFrame(int32_t seat)
{
    return seat >= 3 ? 5 : 6;
}

void BjDealToScript::HandOver()
{
    // Called on every step from the release frame on, so the flag keeps it to one card.
    if (handedOver || !TheBj)
        return;
    handedOver = true;
    if (hit)
        TheBj->DealNextCard(nullptr);
    else
        TheBj->DealInitialCard(seat);
}

// The shoe is hidden as the arm takes the cut card and comes back showing it; a short picture
// still leaves the shoe showing the cut card at the end.
void BjDealToScript::CutCardFrame(bool done)
{
    kelView* shoe = TheBj ? TheBj->GetShoeView() : nullptr;
    if (!shoe)
        return;
    // Hiding is tested before showing, so a step that does both leaves the shoe visible.
    if (!shoeHidden && frames.GetFrame() >= kHideShoeFrame)
    {
        shoeHidden = true;
        shoe->Hide();
    }
    if (!shoeShown && (frames.GetFrame() >= kShowCutCardFrame || done))
    {
        shoeShown = true;
        shoe->SetView(Bj::kCutCardShoeView);
        shoe->Show();
    }
}

void BjDealToScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    switch (newState)
    {
        case 0:
            frames.Start();
            // Noted before state 1 deals the card, because the choice between the cut card and the
            // end is made only after the card has gone.
            atCutPoint = TheBj && TheBj->IsAtCutPoint();
            return Bj::Wait(*this, kStepTicks);
        case 1:
        {
            const bool done = frames.Step();
            const int32_t release = ReleaseFrame(seat);
            // The sound comes one frame ahead of the release: frame 5 for seats 0 to 2, frame 4
            // from seat 3 on.
            if (frames.GetFrame() == release - 1 && TheGame)
                TheGame->GetEffectsSound()->Play(
                    kDealSounds[RandomBelow(static_cast<uint32_t>(std::size(kDealSounds)))]);
            // A picture too short for the release frame still hands the card over.
            if (frames.GetFrame() >= release || done)
                HandOver();
            if (done)
                SetNextState(atCutPoint ? 2 : 4);
            else
                SetNextState(1);
            return Bj::Wait(*this, kStepTicks);
        }
        case 2:
            if (TheBj)
            {
                SetArm(TheBj->GetArmA(), kCutCardArmA, -1);
                SetArm(TheBj->GetArmB(), kCutCardArmB, -1);
            }
            frames.Start();
            return Bj::Wait(*this, kStepTicks);
        case 3:
        {
            const bool done = frames.Step();
            CutCardFrame(done);
            SetNextState(done ? 4 : 3);
            return Bj::Wait(*this, kStepTicks);
        }
        // The usual priorities come back only here, so they also wait for the cut card pictures to
        // finish.
        default:
            if (TheBj)
            {
                if (kelProp* a = TheBj->GetArmA())
                    a->SetPriority(Bj::kArmAPriority);
                if (kelProp* b = TheBj->GetArmB())
                    b->SetPriority(Bj::kArmBPriority);
            }
            return EndBjScript(*this);
    }
}
