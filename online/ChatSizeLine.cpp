/*
 * Turns a drag of the line into a number of visible chat lines. Accepts requires both backgrounds
 * because Grab and Drag each use one without a check.
 */
#include "online/ChatSizeLine.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelView.h"
#include "online/ChatLog.h"

#include <algorithm>

namespace
{
// A pointer further down than this is no drag of the line.
constexpr int32_t kLowestPointer = 10000;
} // namespace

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
    const int32_t count = std::clamp((event.y - grabY - top) / lineHeight, 1, ChatLog::kLines);
    if (count != window.GetVisibleCount())
        window.SetVisibleCount(count);
}
