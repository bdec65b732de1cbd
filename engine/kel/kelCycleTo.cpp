/*
 * Steps the cel by one each period up to the target; from cel 1 with target 5 but last cel 3, the
 * step to 4 ends the cycle with 3 showing.
 */
#include "engine/kel/kelCycleTo.h"

#include "engine/kel/kelProp.h"

kelCycleTo::kelCycleTo(int32_t targetCel, kelScript* callerScript)
    : kelCycle(callerScript), target(targetCel)
{
    step = 1;
}

void kelCycleTo::Update()
{
    if (!active)
        return;
    const int32_t next = NextCel();
    if (next == client->GetCel())
        return;
    if (next == target)
    {
        client->SetCel(target);
        EndCycle();
    }
    else if (next > target || next > client->GetLastCel())
        EndCycle();
    else
        client->SetCel(next);
}
