/*
 * Moves the client on by one cel and, past lastCel, back to cel 0; Finish is not called, so
 * nothing here ends it.
 */
#include "engine/kel/kelForward.h"

#include "engine/kel/kelProp.h"

kelForward::kelForward(kelScript* callerScript) : kelCycle(callerScript)
{
    step = 1;
}

void kelForward::Update()
{
    if (!active)
        return;
    const int32_t next = NextCel();
    if (next == client->GetCel())
        return;
    if (next > lastCel)
        EndCycle();
    else
        client->SetCel(next);
}

void kelForward::EndCycle()
{
    client->SetCel(0);
}
