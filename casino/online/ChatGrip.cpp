/*
 * Runs the press, drag and release cycle and leaves the effect of each step to the derived grip's
 * Grab, Drag and Release.
 */
#include "casino/online/ChatGrip.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelPlane.h"

int32_t ChatGrip::HandleEvent(kelEvent& event)
{
    // Accepts is asked during a drag too, so a refusal then leaves the drag pending.
    if (event.claimed || !Accepts(event))
        return 0;
    if (!dragging)
    {
        const bool left = !(event.modifiers & kelEvent::kRightButton);
        if (event.type != kelEvent::kButtonDown || !left || !IsVisible() || !ContainsEvent(event))
            return 0;
        dragging = true;
        Grab(event);
        if (plane)
            plane->SetFocus(this);
    }
    else if (event.type == kelEvent::kMouseMove)
        Drag(event);
    else if (event.type == kelEvent::kButtonUp)
    {
        dragging = false;
        if (plane)
            plane->SetFocus(nullptr);
        Release();
    }
    // Reached by every accepted event during a drag, so other kinds are claimed as well.
    event.claimed = 1;
    return 1;
}
