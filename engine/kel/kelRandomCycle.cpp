/*
 * Picks a random cel from 1 up each period and sets it only if it differs.
 */
#include "engine/kel/kelRandomCycle.h"

#include "engine/kel/kelProp.h"
#include "engine/platform/Random.h"

void kelRandomCycle::Update()
{
    if (!active)
        return;
    const int32_t next = PeriodPassed() ? RandomRange(1, lastCel) : client->GetCel();
    if (next != client->GetCel())
        client->SetCel(next);
}
