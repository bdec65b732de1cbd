/*
 * Times cel changes by the client's cycle period and, on ending, wakes the caller before the
 * client drops the cycler; Init must come first, since the client is null until then.
 */
#include "engine/kel/kelCycle.h"

#include "engine/kel/kelHost.h"
#include "engine/kel/kelProp.h"

kelCycle::kelCycle(kelScript* callerScript) : caller(callerScript), lastChange(kelNow()) {}

void kelCycle::Init(kelProp* newClient)
{
    client = newClient;
    lastCel = client->GetLastCel();
    active = true;
}

bool kelCycle::PeriodPassed()
{
    return kelPeriodPassed(lastChange, client->GetCyclePeriod());
}

int32_t kelCycle::NextCel()
{
    return PeriodPassed() ? client->GetCel() + step : client->GetCel();
}

void kelCycle::Finish()
{
    caller.Wake();
    active = false;
    client->SetCycle(nullptr);
}

void kelCycle::EndCycle()
{
    Finish();
}
