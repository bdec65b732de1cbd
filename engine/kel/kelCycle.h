#pragma once

#include "engine/kel/kelObject.h"
#include "engine/kel/kelScriptLink.h"

#include <cstdint>

class kelProp;
class kelScript;

// Changes a prop's cel once per cycle period of the prop. Owned by the prop; when it ends it
// wakes its caller and has the prop delete it.
class kelCycle : public kelObject
{
public:
    explicit kelCycle(kelScript* caller = nullptr);

    virtual void Init(kelProp* newClient);
    // Wakes the caller, then the client deletes this cycler: nothing may touch it afterwards.
    virtual void EndCycle();
    virtual void Update() {}

    // The client's cel plus the step once the period has passed, else the client's cel.
    int32_t NextCel();

protected:
    // True (and the period restarted) when the client's cycle period has passed.
    bool PeriodPassed();
    // Wakes the caller and leaves the client; the last thing an ending cycler does.
    void Finish();

    kelProp* client = nullptr;
    kelScriptLink caller;
    int32_t step = 0;
    uint32_t lastChange;
    int32_t lastCel = 0;
    bool active = false;
};
