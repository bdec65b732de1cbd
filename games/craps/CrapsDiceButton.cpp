/*
 * Ends the dice choice with false, if a game exists.
 */
#include "games/craps/CrapsDiceButton.h"

#include "games/craps/Craps.h"

void CrapsDiceButton::DoAction(int32_t)
{
    if (TheCraps)
        TheCraps->EndDiceChoice(false);
}
