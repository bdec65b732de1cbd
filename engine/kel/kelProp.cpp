#include "engine/kel/kelProp.h"

#include "engine/kel/kelCycle.h"
#include "engine/kel/kelPlane.h"
#include "engine/kel/kelScript.h"

kelProp::kelProp() = default;

kelProp::~kelProp()
{
    // A prop never initialised is in no update list, and its plane may be gone already.
    if (initialised && plane)
        plane->RemoveFromUpdateList(this);
    script.reset();
    cycler.reset();
}

void kelProp::Init()
{
    kelView::Init();
    if (plane)
        plane->AddToUpdateList(this);
}

void kelProp::Update()
{
    if (script)
        script->Update();
    if (cycler)
        cycler->Update();
}

// The old one goes first; a cycler ending itself calls this from its own update, so nothing
// here touches it after the deletion.
void kelProp::SetCycle(kelCycle* newCycler)
{
    cycler.reset();
    cycler.reset(newCycler);
    if (newCycler)
        newCycler->Init(this);
}

void kelProp::SetScript(kelScript* newScript)
{
    script.reset();
    script.reset(newScript);
    if (newScript)
        newScript->Init(this);
}
