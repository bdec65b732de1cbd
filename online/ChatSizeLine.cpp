#include "online/ChatSizeLine.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelPlane.h"
#include "engine/kel/kelView.h"
#include "online/ChatLog.h"

#include <algorithm>

namespace
{
// A pointer further down than this is no drag of the line.
constexpr int32_t kLowestPointer = 10000;
} // namespace

int32_t ChatSizeLine::HandleEvent(kelEvent& event)
{
    kelView* background = window.GetBackground();
    kelView* editBackground = window.GetEditBackground();
    if (event.claimed || !background || !editBackground)
        return 0;
    if (!dragging)
    {
        const bool left = !(event.modifiers & kelEvent::kRightButton);
        if (event.type != kelEvent::kButtonDown || !left || !IsVisible() || !ContainsEvent(event))
            return 0;
        dragging = true;
        grabY = event.y - editBackground->GetY();
        if (plane)
            plane->SetFocus(this);
    }
    else if (event.type == kelEvent::kMouseMove)
    {
        const int32_t lineHeight = window.GetLineHeight();
        if (event.y <= kLowestPointer && lineHeight > 0)
        {
            const int32_t top = background->GetY() + background->GetHeight();
            const int32_t count =
                std::clamp((event.y - grabY - top) / lineHeight, 1, ChatLog::kLines);
            if (count != window.GetVisibleCount())
                window.SetVisibleCount(count);
        }
    }
    else if (event.type == kelEvent::kButtonUp)
    {
        dragging = false;
        if (plane)
            plane->SetFocus(nullptr);
    }
    event.claimed = 1;
    return 1;
}
