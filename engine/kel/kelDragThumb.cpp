/*
 * Turns button and mouse-move events into a drag along one axis, which derived thumbs choose
 * through IsHorizontalThumb. A left press records where on the thumb the pointer took hold, each
 * move hands DragTo the pointer less that offset, and the release calls SettleDrag. With the thumb
 * at 100 and a press at 108 the offset is 8, so a move to 150 asks for 142.
 */
#include "engine/kel/kelDragThumb.h"

#include "engine/kel/kelEvent.h"

int32_t kelDragThumb::Along()
{
    return IsHorizontalThumb() ? GetX() : GetY();
}

void kelDragThumb::MoveAlong(int32_t coordinate)
{
    if (IsHorizontalThumb())
        MoveTo(coordinate, GetY());
    else
        MoveTo(GetX(), coordinate);
}

int32_t kelDragThumb::AlongAxis(const kelEvent& event) const
{
    return IsHorizontalThumb() ? event.x : event.y;
}

void kelDragThumb::StartDragAt(int32_t pointer)
{
    dragging = true;
    (IsHorizontalThumb() ? grabX : grabY) = pointer - Along();
}

int32_t kelDragThumb::HandleEvent(kelEvent& event)
{
    // While dragging, events count wherever the pointer is, so running off the thumb does not drop
    // it.
    if (event.claimed || !AcceptsInput() || !(dragging || ContainsEvent(event)))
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

// The right button is taken so that nothing beneath acts on it.
void kelDragThumb::Press(kelEvent& event)
{
    if (event.modifiers & kelEvent::kRightButton)
    {
        event.claimed = 1;
        return;
    }
    if (!(event.modifiers & kelEvent::kLeftButton) || dragging)
        return;
    dragging = true;
    grabX = event.x - GetX();
    grabY = event.y - GetY();
    event.claimed = 1;
}

void kelDragThumb::Drag(kelEvent& event)
{
    if (!dragging)
        return;
    DragTo(AlongAxis(event) - (IsHorizontalThumb() ? grabX : grabY));
    event.claimed = 1;
}

void kelDragThumb::Release(kelEvent& event)
{
    if (!dragging || !(event.modifiers & kelEvent::kLeftButton))
        return;
    // Settled while `dragging` is still set, so SettleDrag sees IsDragging true.
    SettleDrag();
    dragging = false;
    event.claimed = 1;
}
