/*
 * Owns a stack of planes and a script and runs both from Update: the script first, then the
 * planes, then the deletion of planes that report themselves closed. HandleEvent works out an
 * event's screen position and gives the event to the modal plane alone, or else to the capture
 * plane first and then onwards, rewriting the coordinates for each receiver. The loops over
 * PlaneAtIndex rely on it giving null past the end of the list.
 */
#include "engine/kel/kelRoom.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelPlane.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelText.h"
#include "engine/platform/CountedAllocator.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/VPalette.h"

#include <algorithm>

kelText* FrameRateText = nullptr;
kelText* MousePositionText = nullptr;

namespace
{
constexpr int32_t kDiagnosticPriority = 9999;

// Makes the event's coordinates those of `plane`.
void Retarget(kelEvent& event, int32_t screenX, int32_t screenY, kelPlane* plane)
{
    // The plane and both coordinates change together, because HandleEvent reads the screen
    // position back from all three.
    event.plane = plane;
    event.x = screenX - plane->GetLeft();
    event.y = screenY - plane->GetTop();
}
} // namespace

kelRoom::kelRoom()
{
    // The peak that the destructor prints is counted from here.
    ResetPeakBytesInUse();
}

kelRoom::~kelRoom()
{
    DebugPrint("Max Memory used = %lld.\n",
               static_cast<long long>(GetAllocatorCounters().peakBytesInUse));
    // The diagnostic texts are features of the base plane and go with it.
    FrameRateText = nullptr;
    MousePositionText = nullptr;
    while (kelPlane* plane = PlaneAtIndex(0))
    {
        // Taken off the list before the delete, so the next PlaneAtIndex(0) finds another plane
        // and the loop comes to an end.
        planes.Remove(plane);
        delete plane;
    }
    // Left to member destruction, the script would go after the plane list, since it is declared
    // first.
    script.reset();
}

void kelRoom::Init()
{
    auto* base = new kelPlane(false, this);
    if (!base)
        return;
    base->SetTitleHeight(0);
    base->Show();
    // A SetPic made before there was a base plane only stored its number; it takes effect here.
    base->SetPic(picture, 0);
    if (kelShowFrameRate() && (FrameRateText = new kelText))
    {
        FrameRateText->Init();
        FrameRateText->SetPriority(kDiagnosticPriority);
        FrameRateText->Show();
    }
    if (kelShowMousePosition() && (MousePositionText = new kelText))
    {
        MousePositionText->Init();
        MousePositionText->SetPriority(kDiagnosticPriority);
        MousePositionText->MoveTo(0, 15);
        MousePositionText->SetWidth(60);
        MousePositionText->SetHeight(15);
        MousePositionText->Show();
    }
}

void kelRoom::SetPic(int32_t view)
{
    picture = view;
    if (kelPlane* base = GetBasePlane())
        base->SetPic(view, 0);
}

void kelRoom::SetScript(kelScript* newScript)
{
    // unique_ptr::reset stores the new pointer before it deletes the old object. Emptying it first
    // means that the old script's destructor runs while GetScript gives null, not the new script.
    script.reset();
    script.reset(newScript);
    if (newScript)
        newScript->Init(this);
}

void kelRoom::AddPlane(kelPlane* plane)
{
    planes.AddToEnd(plane);
}

void kelRoom::RemovePlane(kelPlane* plane)
{
    planes.Remove(plane);
}

void kelRoom::ForgetPlane(kelPlane* plane)
{
    if (capturePlane == plane)
        capturePlane = nullptr;
    // Closes the gap in the chain of modal planes: if C came after B and B after A, deleting B
    // makes A the previous modal plane of C.
    for (int32_t i = 0; kelPlane* other = PlaneAtIndex(i); ++i)
        if (other->GetPreviousModal() == plane)
            other->SetPreviousModal(plane->GetPreviousModal());
}

kelPlane* kelRoom::PlaneAtIndex(int32_t index) const
{
    return static_cast<kelPlane*>(planes.At(index));
}

void kelRoom::SetModalPlane(kelPlane* plane)
{
    modalPlane = plane;
    if (plane)
    {
        // PlaneAt looks at the capture plane before the modal one, so a capture left over from
        // before would hide the new modal plane from it.
        capturePlane = nullptr;
        ModalPlaneSet();
    }
    else
        ModalPlaneCleared();
}

kelPlane* kelRoom::TopPlaneContaining(int32_t x, int32_t y) const
{
    // Searches from the top down, so the first hit is the plane the player sees there. A point
    // outside all shown planes falls to the base plane.
    for (int32_t i = planes.Count() - 1; i >= 0; --i)
    {
        kelPlane* plane = PlaneAtIndex(i);
        if (plane && plane->IsShown() && plane->GetLeft() <= x &&
            x <= plane->GetLeft() + plane->GetWidth() && plane->GetTop() <= y &&
            y <= plane->GetTop() + plane->GetHeight())
            return plane;
    }
    return GetBasePlane();
}

kelPlane* kelRoom::PlaneAt(int32_t x, int32_t y) const
{
    if (capturePlane)
        return capturePlane;
    if (modalPlane)
        return modalPlane;
    return TopPlaneContaining(x, y);
}

int32_t kelRoom::HandleEvent(kelEvent& event)
{
    if (event.claimed || !event.plane)
        return event.claimed;
    // Screen coordinates are the common ground between planes: x 5 on a plane whose left is 100 is
    // screen x 105, which becomes 65 on a plane whose left is 40.
    const int32_t screenX = event.x + event.plane->GetLeft();
    const int32_t screenY = event.y + event.plane->GetTop();
    if (modalPlane)
    {
        Retarget(event, screenX, screenY, modalPlane);
        modalPlane->HandleEvent(event);
        return event.claimed;
    }
    if (capturePlane)
    {
        Retarget(event, screenX, screenY, capturePlane);
        capturePlane->HandleEvent(event);
        // Looked up after the capture plane's handler has run, since that may have changed the
        // planes. The event still carries the capture plane's coordinates and must be rewritten
        // before it goes on.
        kelPlane* under = TopPlaneContaining(screenX, screenY);
        if (event.claimed || !under)
            return event.claimed;
        Retarget(event, screenX, screenY, under);
    }
    // A press goes to one plane only; other events, such as releases, are offered to all of them.
    if (event.type == kelEvent::kButtonDown)
        event.plane->HandleEvent(event);
    else
        OfferToAllPlanes(event, screenX, screenY);
    return event.claimed;
}

// Top first; the walk goes on when a plane claims, since features ignore claimed events.
void kelRoom::OfferToAllPlanes(kelEvent& event, int32_t screenX, int32_t screenY)
{
    // The index is cut to the current count after each handler. If the handler at index 4 leaves
    // two planes, i becomes 2 and the decrement goes on with index 1, the new top.
    for (int32_t i = planes.Count() - 1; i >= 0; --i)
    {
        if (kelPlane* plane = PlaneAtIndex(i))
        {
            Retarget(event, screenX, screenY, plane);
            plane->HandleEvent(event);
        }
        // A handler may have deleted planes.
        i = std::min(i, planes.Count());
    }
}

void kelRoom::Update()
{
    if (script)
        script->Update();
    for (int32_t i = 0; i < planes.Count(); ++i)
        if (kelPlane* plane = PlaneAtIndex(i))
            plane->Update();
    // Deletion waits until the walk above is over, so that it does not shift planes under the
    // running index.
    DeleteClosedPlanes();
}

void kelRoom::DeleteClosedPlanes()
{
    for (int32_t i = 0; kelPlane* plane = PlaneAtIndex(i); ++i)
    {
        if (plane->IsClosed())
        {
            planes.Remove(plane);
            delete plane;
            // Starts over from the base plane, because the removal shifts the later planes down
            // and a destructor may change the list further.
            i = -1;
        }
    }
}

void kelRoom::SetGamma(double gamma)
{
    if (VPalette* palette = VPalette::GetScreen())
        palette->SetGamma(gamma);
    for (int32_t i = 0; kelPlane* plane = PlaneAtIndex(i); ++i)
        plane->ApplyGamma(gamma);
}
