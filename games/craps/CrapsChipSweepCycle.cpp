/*
 * The raked flag lets Update and EndCycle share a single clearing of the losing areas, whichever
 * gets there first, ahead of the base class's own step.
 */
#include "games/craps/CrapsChipSweepCycle.h"

#include "engine/kel/kelProp.h"
#include "games/craps/Craps.h"

void CrapsChipSweepCycle::RakeLosingBets()
{
    raked = true;
    if (TheCraps)
        TheCraps->ResetLosingAreas();
}

void CrapsChipSweepCycle::Update()
{
    if (!raked && client && client->GetCel() == kRakeCel)
        RakeLosingBets();
    kelEndLoop::Update();
}

void CrapsChipSweepCycle::EndCycle()
{
    if (!raked)
        RakeLosingBets();
    kelEndLoop::EndCycle();
}
