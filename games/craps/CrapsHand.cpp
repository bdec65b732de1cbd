/*
 * Turns input on the hand into a throw. Show resets the state and starts the countdown that Update
 * runs down to a single reminder. A press on the hand begins the shaking, and letting go, or R,
 * starts the throwing cycle; thrown then bars another mouse press until the next Show.
 */
#include "games/craps/CrapsHand.h"

#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelHost.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/SystemMessageBox.h"
#include "games/craps/ThrowingDiceCycle.h"

namespace
{
// Shaking: the hand's cel by the pointer's x, in bands of 20 pixels from the left.
constexpr int32_t kShakeBand = 20;
// Nine bands cover x from 0 to 179 and use cels 18 down to 10.
constexpr int32_t kShakeBands = 9;
constexpr int32_t kLeftmostShakeCel = 18;
} // namespace

void CrapsHand::Show()
{
    secondsLeft = kReminderSeconds;
    lastStep = kelNow();
    pressed = false;
    reminded = false;
    thrown = false;
    kelProp::Show();
}

void CrapsHand::Update()
{
    kelProp::Update();
    if (!IsVisible() || secondsLeft <= 0 || pressed || reminded)
        return;
    while (secondsLeft > 0 && kelNow() - lastStep >= kTicksPerSecond)
    {
        // Advancing by whole seconds keeps the remainder: after 150 ticks two seconds are counted
        // and 30 ticks carry over.
        lastStep += kTicksPerSecond;
        --secondsLeft;
        DebugPrint("Seconds until warning: %d\n", secondsLeft);
    }
    if (secondsLeft > 0)
        return;
    // Set before the box opens, so an Update running while it is up returns early.
    reminded = true;
    ShowMessageBox(nullptr,
                   "Click on the hand to roll the dice.  Or click on the hand and hold down the "
                   "mouse button to shake the dice.  Then release the mouse button to roll.",
                   "Picking Shooter", MB_OK | MB_TASKMODAL);
}

void CrapsHand::ShakeTo(int32_t x)
{
    const int32_t band = x / kShakeBand;
    // The sign is tested on x because -5 / 20 is also band 0. An x of 45 is band 2 and shows cel
    // 16.
    if (x >= 0 && band < kShakeBands)
        SetCel(kLeftmostShakeCel - band);
}

void CrapsHand::Release()
{
    // A zero count stops Update from reminding a player who has already thrown.
    secondsLeft = 0;
    pressed = false;
    SetCycle(new ThrowingDiceCycle);
    thrown = true;
}

// R throws only while the hand is out, so a stray key never rolls mid-betting.
int32_t CrapsHand::HandleEvent(kelEvent& event)
{
    if (event.claimed)
        return 0;
    if (event.type == kelEvent::kButtonDown && !thrown && ContainsEvent(event))
    {
        pressed = true;
        event.claimed = 1;
        return 1;
    }
    // Once pressed, moves and the release count even when the pointer has left the hand.
    if (event.type == kelEvent::kMouseMove && pressed)
        ShakeTo(event.x);
    else if (event.type == kelEvent::kCharacter && (event.key == 'R' || event.key == 'r') &&
             IsVisible())
        Release();
    else if (event.type == kelEvent::kButtonUp && pressed)
        Release();
    return 0;
}
