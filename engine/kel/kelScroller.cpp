#include "engine/kel/kelScroller.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelScrollBox.h"

#include <algorithm>

void kelScroller::SetLimits(int32_t low, int32_t high)
{
    minimum = low;
    maximum = high;
}

int32_t kelScroller::Along()
{
    return box->IsHorizontal() ? GetX() : GetY();
}

void kelScroller::MoveAlong(int32_t coordinate)
{
    if (box->IsHorizontal())
        MoveTo(coordinate, GetY());
    else
        MoveTo(GetX(), coordinate);
}

int32_t kelScroller::HandleEvent(kelEvent& event)
{
    if (event.claimed || !(dragging || ContainsEvent(event)))
        return event.claimed;
    switch (event.type)
    {
        case kelEvent::kButtonDown:
            Press(event);
            break;
        case kelEvent::kMouseMove:
            Drag(event);
            break;
        case kelEvent::kButtonUp:
            Release(event);
            break;
        default:
            break;
    }
    return event.claimed;
}

// A right-button press is taken so that the track beneath does not page.
void kelScroller::Press(kelEvent& event)
{
    if (event.modifiers & kelEvent::kRightButton)
        event.claimed = 1;
    else if (event.modifiers & kelEvent::kLeftButton)
    {
        dragging = true;
        grabX = event.x - GetX();
        grabY = event.y - GetY();
        event.claimed = 1;
    }
}

void kelScroller::Drag(kelEvent& event)
{
    if (!dragging)
        return;
    const int32_t pointer = box->IsHorizontal() ? event.x - grabX : event.y - grabY;
    MoveAlong(std::clamp(pointer, minimum, std::max(minimum, maximum)));
    box->SetPosition(box->PositionOfThumb());
    event.claimed = 1;
}

void kelScroller::Release(kelEvent& event)
{
    if (!dragging || !(event.modifiers & kelEvent::kLeftButton))
        return;
    box->SetPosition(box->PositionOfThumb());
    dragging = false;
    event.claimed = 1;
}
