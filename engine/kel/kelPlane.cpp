#include "engine/kel/kelPlane.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelGame.h"
#include "engine/kel/kelRoom.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/Window.h"

kelPlane::kelPlane(int32_t modal) : room(TheGame ? TheGame->GetRoom() : nullptr), modal(modal)
{
    if (room)
        room->AddPlane(this);
}

kelPlane::~kelPlane()
{
    InvalidateRect({0, 0, GetWidth(), GetHeight()});
    if (!room)
        return;
    if (room->GetModalPlane() == this)
        room->SetModalPlane(previousModal);
    room->RemovePlane(this);
}

int32_t kelPlane::HandleEvent(kelEvent& event)
{
    return 0;
}

void kelPlane::Show()
{
    if (room)
    {
        room->RemovePlane(this);
        room->AddPlane(this);
        if (modal && !shown)
        {
            if (!previousModal)
                previousModal = room->GetModalPlane();
            room->SetModalPlane(this);
            if (Window* window = TheApplication->GetWindow())
                window->SetCursor(CursorShape::Arrow);
        }
    }
    shown = 1;
    InvalidateRect({0, 0, GetWidth(), GetHeight()});
}

void kelPlane::Hide()
{
    if (!shown)
        return;
    if (room)
    {
        if (room->GetCapturePlane() == this)
            room->SetCapturePlane(nullptr);
        if (modal && room->GetModalPlane() == this)
        {
            room->SetModalPlane(previousModal);
            previousModal = nullptr;
        }
    }
    shown = 0;
    InvalidateRect({0, 0, GetWidth(), GetHeight()});
}

void kelPlane::InvalidateRect(const Rect& rect)
{
    if (Window* window = TheApplication ? TheApplication->GetWindow() : nullptr)
        window->AddDirtyRect(rect.Offset(left, top));
}

bool kelPlane::ContainsScreenPoint(int32_t x, int32_t y) const
{
    return left <= x && x <= right && top <= y && y <= bottom;
}
