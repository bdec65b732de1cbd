/*
 * Tells the game, if present, that betting is finished.
 */
#include "games/craps/CrapsDonePlaying.h"

#include "games/craps/Craps.h"

void CrapsDonePlaying::DoAction(int32_t)
{
    if (TheCraps)
        TheCraps->FinishBetting();
}
