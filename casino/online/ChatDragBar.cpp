/*
 * Turns a drag of the strip into new window positions and saves the settings once, on release.
 */
#include "casino/online/ChatDragBar.h"

#include "casino/online/ChatLog.h"
#include "engine/kel/kelEvent.h"
#include "engine/platform/VApplication.h"

bool ChatDragBar::Accepts(const kelEvent& event)
{
    return !TheApplication || !TheApplication->IsBusy();
}

void ChatDragBar::Grab(const kelEvent& event)
{
    // Pressed at x 130 with the strip at 100, the offset is 30; a move to 150 then lays the window
    // out at 120.
    grabX = event.x - GetX();
    grabY = event.y - GetY();
}

void ChatDragBar::Drag(const kelEvent& event)
{
    window.Layout(event.x - grabX, event.y - grabY);
}

void ChatDragBar::Release()
{
    window.SaveSettings();
}
