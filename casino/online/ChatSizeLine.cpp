/*
 * Turns a drag of the window's bottom edge into a number of visible lines, and changes the mouse
 * pointer over it. Grab notes how far below the edit strip's top the press fell; Drag takes that
 * off again, so the edge does not jump, and calls SetVisibleCount when the number changes.
 */
#include "casino/online/ChatSizeLine.h"

#include "casino/online/ChatLog.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelView.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/Window.h"

#include <algorithm>

namespace
{
// A pointer further down than this is no drag of the line.
constexpr int32_t kLowestPointer = 10000;
} // namespace

int32_t ChatSizeLine::HandleEvent(kelEvent& event)
{
    if (event.type == kelEvent::kMouseMove)
    {
        const bool over = IsDragging() || (IsVisible() && ContainsEvent(event));
        Window* screen = TheApplication ? TheApplication->GetWindow() : nullptr;
        if (screen && over != sizeCursor)
            screen->SetCursor(over ? CursorShape::UpDown : CursorShape::Arrow);
        sizeCursor = over;
    }
    return ChatGrip::HandleEvent(event);
}

bool ChatSizeLine::Accepts(const kelEvent& event)
{
    return window.GetBackground() && window.GetEditBackground();
}

void ChatSizeLine::Grab(const kelEvent& event)
{
    grabY = event.y - window.GetEditBackground()->GetY();
}

void ChatSizeLine::Drag(const kelEvent& event)
{
    const int32_t lineHeight = window.GetLineHeight();
    if (event.y > kLowestPointer || lineHeight <= 0)
        return;
    kelView* background = window.GetBackground();
    const int32_t top = background->GetY() + background->GetHeight();
    // With the lines starting at 100 and 16 high, a pointer at 185 and a grab of 5 give 80 / 16 =
    // 5 lines. A pointer above the top gives 1.
    const int32_t count = std::clamp((event.y - grabY - top) / lineHeight, 1, ChatLog::kLines);
    if (count != window.GetVisibleCount())
        window.SetVisibleCount(count);
}
