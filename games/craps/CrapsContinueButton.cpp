/*
 * Forwards the press to the game, if there is one.
 */
#include "games/craps/CrapsContinueButton.h"

#include "games/craps/Craps.h"

void CrapsContinueButton::DoAction(int32_t)
{
    if (TheCraps)
        TheCraps->EndContinuePause();
}
