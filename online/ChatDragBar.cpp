/*
 * Turns a left press on the strip into a drag of the whole window. The press takes the plane's
 * focus, each move lays the window out again, and the release gives up the focus and saves the
 * settings.
 */
#include "online/ChatDragBar.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelPlane.h"
#include "engine/platform/VApplication.h"
#include "online/ChatLog.h"

int32_t ChatDragBar::HandleEvent(kelEvent& event)
{
    // While the program is busy the window stays where it is.
    if (event.claimed || (TheApplication && TheApplication->IsBusy()))
        return 0;
    if (!dragging)
    {
        const bool left = !(event.modifiers & kelEvent::kRightButton);
        if (event.type != kelEvent::kButtonDown || !left || !IsVisible() || !ContainsEvent(event))
            return 0;
        dragging = true;
        // Pressed at x 130 with the strip at 100, the offset is 30; a move to 150 puts the window
        // at 120.
        grabX = event.x - GetX();
        grabY = event.y - GetY();
        if (plane)
            plane->SetFocus(this);
    }
    else if (event.type == kelEvent::kMouseMove)
        window.Layout(event.x - grabX, event.y - grabY);
    else if (event.type == kelEvent::kButtonUp)
    {
        dragging = false;
        if (plane)
            plane->SetFocus(nullptr);
        window.SaveSettings();
    }
    event.claimed = 1;
    return 1;
}
