/*
 * Plays the two arm pictures through the deal to one place and has the table deal the cards as
 * frames pass. The constructor loads the views for the place, state 0 resets the counters and
 * shows the arms, and state 1 repeats, one frame per Step, until both arms have run out of cels.
 * The last state deals whatever is still owed, so the place gets seven cards however short the
 * pictures are, and then gives control back to the client script.
 */
#include "games/paigow/PaigowDealToScript.h"

#include "engine/kel/kelProp.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowHand.h"

#include <algorithm>
#include <array>

namespace
{
struct PlaceArms
{
    int32_t viewA;
    int32_t viewB;
    // Drops begin on the frame after this one: with 19 the cards fall on frames 20 to 23 as 2, 2,
    // 2 and 1. Each value in the table is above kSwapFrame, so the special frames in Step never
    // use up a drop.
    int32_t threshold;
};
constexpr std::array<PlaceArms, Paigow::kSeats> kPlaces{
    {{2027, 2035, 19}, {2028, 2034, 21}, {2032, 2031, 36}, {2030, 2029, 24}, {2026, 2033, 18}}};
constexpr int32_t kCards = 7;
constexpr int32_t kStepTicks = 3;
constexpr int32_t kDealTicks = 2;
constexpr int32_t kDeckHideFrame = 9;
constexpr int32_t kSwapFrame = 17;
constexpr int32_t kArmAPriority = 100;
constexpr int32_t kArmBPriority = 101;
} // namespace

PaigowDealToScript::PaigowDealToScript(int32_t place, kelScript* caller)
    : kelScript(caller), place(std::clamp(place, 0, Paigow::kSeats - 1))
{
    if (!ThePaigow)
        return;
    kelProp* armA = ThePaigow->GetArmA();
    kelProp* armB = ThePaigow->GetArmB();
    if (armA && armB)
    {
        // Step sets the cels frame by frame, so no cycle may go on moving the arms.
        armA->SetCycle(nullptr);
        armB->SetCycle(nullptr);
        // The member is the clamped seat; the parameter of the same name may lie outside the
        // table.
        armA->SetView(kPlaces[this->place].viewA);
        armB->SetView(kPlaces[this->place].viewB);
        armA->SetCel(0);
        armB->SetCel(0);
    }
}

void PaigowDealToScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    if (!ThePaigow)
        return;
    kelProp* armA = ThePaigow->GetArmA();
    kelProp* armB = ThePaigow->GetArmB();
    switch (newState)
    {
        case 0:
            frame = 0;
            dealt = 0;
            // A missing arm counts as finished from the start, so the other alone decides when the
            // deal ends.
            lastCelA = armA ? armA->GetLastCel() : 0;
            lastCelB = armB ? armB->GetLastCel() : 0;
            for (kelProp* arm : {armA, armB})
                if (arm)
                {
                    arm->SetCel(0);
                    arm->Show();
                }
            if (armA)
                armA->SetPriority(kArmAPriority);
            if (armB)
                armB->SetPriority(kArmBPriority);
            SetTicks(kStepTicks);
            break;
        case 1:
            Step();
            break;
        default:
            Finish();
            break;
    }
}

void PaigowDealToScript::Step()
{
    kelProp* armA = ThePaigow->GetArmA();
    kelProp* armB = ThePaigow->GetArmB();
    ++frame;
    if (armA && frame <= lastCelA)
        armA->SetCel(frame);
    if (armB && frame <= lastCelB)
        armB->SetCel(frame);
    int32_t ticks = kStepTicks;
    if (frame == kDeckHideFrame)
    {
        if (kelProp* deck = ThePaigow->GetDeckView())
        {
            deck->Hide();
            deck->SetCel(0);
        }
    }
    else if (frame == kSwapFrame && (place == 2 || place == 3))
    {
        // The near arm passes in front.
        if (armA)
            armA->SetPriority(kArmBPriority);
        if (armB)
            armB->SetPriority(kArmAPriority);
    }
    else if (frame > kPlaces[place].threshold && dealt < kCards)
    {
        const int32_t count = dealt == kCards - 1 ? 1 : 2;
        ThePaigow->DealCards(place, count);
        dealt += count;
        ticks = kDealTicks;
    }
    // The longer picture decides the end; the shorter one holds its last cel until then.
    SetNextState(frame >= lastCelA && frame >= lastCelB ? 2 : 1);
    SetTicks(ticks);
}

// Arm pictures too short for the place's drops must not leave it with a broken hand.
void PaigowDealToScript::Finish()
{
    if (dealt < kCards)
        ThePaigow->DealCards(place, kCards - dealt);
    kelScript* parent = static_cast<kelScript*>(GetClient());
    if (!parent)
        return;
    parent->SetTicks(0);
    parent->SetScript(nullptr); // deletes this script: nothing may follow
}
