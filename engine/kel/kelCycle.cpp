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
    const uint32_t now = kelNow();
    // Either way round, so that a clock that wraps does not stall the cycle.
    const int32_t elapsed = static_cast<int32_t>(now - lastChange);
    if ((elapsed < 0 ? -static_cast<int64_t>(elapsed) : elapsed) < client->GetCyclePeriod())
        return false;
    lastChange = now;
    return true;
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
