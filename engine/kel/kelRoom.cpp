#include "engine/kel/kelRoom.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelPlane.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/CountedAllocator.h"
#include "engine/platform/DebugPrint.h"

kelRoom::kelRoom()
{
    ResetPeakBytesInUse();
}

kelRoom::~kelRoom()
{
    DebugPrint("Max Memory used = %lld.\n",
               static_cast<long long>(GetAllocatorCounters().peakBytesInUse));
    while (kelPlane* plane = GetBasePlane())
    {
        planes.Remove(plane);
        delete plane;
    }
    delete script;
}

void kelRoom::Init()
{
    if (kelPlane* base = new kelPlane(0))
        base->Show();
}

void kelRoom::SetScript(kelScript* newScript)
{
    delete script;
    script = newScript;
    if (script)
        script->Init(this);
}

void kelRoom::AddPlane(kelPlane* plane)
{
    planes.AddToEnd(plane);
}

void kelRoom::RemovePlane(kelPlane* plane)
{
    planes.Remove(plane);
}

kelPlane* kelRoom::PlaneAtIndex(int32_t index) const
{
    return static_cast<kelPlane*>(planes.At(index));
}

kelPlane* kelRoom::TopPlaneAt(int32_t x, int32_t y) const
{
    for (int32_t i = planes.Count() - 1; i >= 0; --i)
        if (kelPlane* plane = PlaneAtIndex(i); plane->IsShown() && plane->ContainsScreenPoint(x, y))
            return plane;
    return GetBasePlane();
}

kelPlane* kelRoom::PlaneAt(int32_t x, int32_t y) const
{
    if (capturePlane)
        return capturePlane;
    if (modalPlane)
        return modalPlane;
    return TopPlaneAt(x, y);
}

void kelRoom::SetModalPlane(kelPlane* plane)
{
    modalPlane = plane;
    if (plane)
    {
        capturePlane = nullptr;
        ModalPlaneSet();
    }
    else
        ModalPlaneCleared();
}

namespace
{
void MoveInto(kelEvent& event, kelPlane* plane)
{
    event.x += event.plane->GetLeft() - plane->GetLeft();
    event.y += event.plane->GetTop() - plane->GetTop();
    event.plane = plane;
}

void Deliver(kelEvent& event, kelPlane* plane)
{
    MoveInto(event, plane);
    plane->HandleEvent(event);
}
} // namespace

void kelRoom::RouteDown(kelEvent& event)
{
    if (event.type == kelEvent::kButtonDown)
    {
        event.plane->HandleEvent(event);
        return;
    }
    // Claiming does not stop the walk: features ignore events already claimed.
    for (int32_t i = planes.Count() - 1; i >= 0; --i)
        Deliver(event, PlaneAtIndex(i));
}

int32_t kelRoom::HandleEvent(kelEvent& event)
{
    if (event.claimed || !event.plane)
        return event.claimed;
    if (modalPlane)
    {
        Deliver(event, modalPlane);
        return event.claimed;
    }
    if (capturePlane)
    {
        Deliver(event, capturePlane);
        if (event.claimed)
            return event.claimed;
        MoveInto(event,
                 TopPlaneAt(event.x + capturePlane->GetLeft(), event.y + capturePlane->GetTop()));
    }
    RouteDown(event);
    return event.claimed;
}

void kelRoom::Update()
{
    if (script)
        script->Update();
    for (int32_t i = 0; i < planes.Count(); ++i)
        PlaneAtIndex(i)->Update();
}
