/*
 * Keeps a feature's rectangle, visibility and place in its plane's cast. Construction puts it on a
 * shared pending list; Init finds a plane, joins that plane's cast and only then leaves the list.
 * The destructor undoes these steps and tells the owner.
 */
#include "engine/kel/kelFeature.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelList.h"
#include "engine/kel/kelPlane.h"
#include "engine/kel/kelRoom.h"

kelFeature::kelFeature()
{
    PendingFeatures().AddToFront(this);
}

kelFeature::~kelFeature()
{
    if (owner)
        owner->ForgetPart(this);
    // Only Init joins a cast, so a feature that has a plane but was never initialised has nothing
    // to leave.
    if (initialised && plane)
    {
        plane->RemoveFromCast(this);
        plane->ForgetFeature(this);
    }
    PendingFeatures().Remove(this);
}

kelList& kelFeature::PendingFeatures()
{
    static kelList pending;
    return pending;
}

void kelFeature::DeletePendingFeatures()
{
    // Takes the first entry anew each time, because the destructor removes the feature from this
    // list and may take others with it.
    while (kelObject* feature = PendingFeatures().At(0))
        delete feature;
}

void kelFeature::Init()
{
    if (!plane)
        if (kelRoom* room = kelCurrentRoom())
            plane = room->GetBasePlane();
    if (plane)
    {
        plane->AddToCast(this);
        // SetPriority returns early on an unchanged value, so going through 0 and back makes it
        // sort the feature into the cast.
        const int32_t own = priority;
        SetPriority(0);
        SetPriority(own);
        PendingFeatures().Remove(this);
    }
    initialised = true;
}

void kelFeature::InitAt(int32_t x, int32_t y, int32_t newPriority)
{
    Init();
    MoveTo(x, y);
    SetPriority(newPriority);
}

int32_t kelFeature::HandleEvent(kelEvent&)
{
    return 0;
}

int32_t kelFeature::ContainsPoint(int32_t x, int32_t y)
{
    return !hidden && rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom;
}

int32_t kelFeature::ContainsEvent(const kelEvent& event)
{
    return ContainsPoint(event.x, event.y);
}

void kelFeature::SetPriority(int32_t newPriority)
{
    if (newPriority == priority)
        return;
    priority = newPriority;
    if (!list)
        return;
    list->Remove(this);
    // The cast stays in descending priority; among equals the one re-sorted last comes first.
    kelObject* after = nullptr;
    for (int32_t i = 0; kelObject* member = list->At(i); ++i)
    {
        // Stops at the first equal or lower member: a 5 joining 9, 5, 5, 2 goes in right after the
        // 9.
        if (static_cast<kelFeature*>(member)->priority <= newPriority)
            break;
        after = member;
    }
    if (after)
        list->InsertAfter(after, this);
    else
        list->AddToFront(this);
    if (plane && initialised && !hidden)
        Invalidate();
}

void kelFeature::Hide()
{
    hidden = true;
}

void kelFeature::Show()
{
    hidden = false;
}

// By the origin rather than the rect, so that a view whose cel has an offset comes back exactly
// where it was.
void kelFeature::MoveOffScreen()
{
    // The test keeps a second call from shifting again: 200 becomes 10200 and stays there until
    // MoveOnScreen gives 200 back.
    if (GetX() < kOffScreenShift)
        MoveTo(GetX() + kOffScreenShift, GetY());
}

void kelFeature::MoveOnScreen()
{
    if (GetX() >= kOffScreenShift)
        MoveTo(GetX() - kOffScreenShift, GetY());
}

void kelFeature::Draw(const Rect&) {}

void kelFeature::MoveTo(int32_t x, int32_t y)
{
    // The size is read from the old rect before the assignment, so only the position changes.
    rect = {x, y, x + rect.Width(), y + rect.Height()};
}

void kelFeature::CenterInPlane()
{
    if (plane)
        MoveTo(plane->GetWidth() / 2 - GetWidth() / 2, plane->GetHeight() / 2 - GetHeight() / 2);
}

void kelFeature::SetSize(int32_t width, int32_t height)
{
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
}

void kelFeature::SetWidth(int32_t width)
{
    rect.right = rect.left + width;
}

void kelFeature::SetHeight(int32_t height)
{
    rect.bottom = rect.top + height;
}

int32_t kelFeature::GetX()
{
    return rect.left;
}

int32_t kelFeature::GetY()
{
    return rect.top;
}

void kelFeature::Invalidate()
{
    if (plane)
        plane->InvalidateRect(rect);
}
