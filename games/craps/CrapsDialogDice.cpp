/*
 * Hides the die on a click inside it, then reports the pick; a hidden die ignores further clicks.
 */
#include "games/craps/CrapsDialogDice.h"

#include "engine/kel/kelEvent.h"
#include "games/craps/Craps.h"

int32_t CrapsDialogDice::HandleEvent(kelEvent& event)
{
    if (event.claimed || event.type != kelEvent::kButtonDown || !IsVisible() ||
        !ContainsPoint(event.x, event.y))
        return 0;
    Hide();
    if (TheCraps)
        TheCraps->PickDie();
    return 0;
}
