/*
 * Turns the pointer over an invisible shape into a delayed caption tooltip, and a click on it into
 * a request to the navigator. HandleEvent notes whether the pointer is on the shape, while Update
 * counts the ticks and creates or deletes the tooltip. The spot owns its tooltip but only borrows
 * the navigator.
 */
#include "casino/lobby/HotSpot.h"

#include "casino/bank/BetTag.h"
#include "casino/lobby/LobbyArea.h"
#include "casino/lobby/Navigator.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelGame.h"
#include "engine/kel/kelPlane.h"
#include "engine/kel/kelRoom.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{
constexpr int32_t kTooltipFont = 37;
constexpr int32_t kTooltipAlignment = kelText::kAlignCentre | kelText::kAlignMiddle;
constexpr uint8_t kTooltipRed = 255;
constexpr uint8_t kTooltipGreen = 255;
constexpr uint8_t kTooltipBlue = 204;
constexpr int32_t kTooltipPriorityAbove = 5000;
constexpr int32_t kTooltipMargin = 10;
// The tooltip stands clear above the pointer.
constexpr int32_t kTooltipRise = 18;
constexpr int32_t kScreenWidth = 640;
constexpr int32_t kScreenHeight = 480;
} // namespace

HotSpot::HotSpot(Navigator* navigator, int32_t kind, int32_t a, int32_t b, int32_t c, int32_t d,
                 const char* text)
    : navigator(navigator), kind(kind), a(a), b(b), c(c), d(d)
{
    // A null text becomes an empty caption, and a long one is cut to 127 characters to leave room
    // for the terminator.
    const size_t length = text ? strnlen(text, kCaptionSize - 1) : 0;
    std::copy_n(text ? text : "", length, caption.begin());
    caption[length] = '\0';
    captionLength = static_cast<int32_t>(length);
}

HotSpot::~HotSpot()
{
    DeleteTooltip();
}

void HotSpot::ForgetPart(kelFeature* part)
{
    if (part == tooltip)
        tooltip = nullptr;
}

void HotSpot::DeleteTooltip()
{
    // The member is already null while the tooltip's destructor runs, so a ForgetPart call made
    // during it matches nothing.
    delete std::exchange(tooltip, nullptr);
}

int32_t HotSpot::HandleEvent(kelEvent& event)
{
    if (!IsVisible() || event.claimed)
    {
        hovering = false;
        return 0;
    }
    if (event.type == kelEvent::kMouseMove && captionLength > 0)
        hovering = ContainsEvent(event) != 0;
    if (event.type == kelEvent::kButtonUp && ContainsEvent(event))
    {
        if (kind == HotSpotRecord::kLoanOffice)
            DeleteTooltip();
        event.claimed = 1;
        // No member may be touched after this call: a door leads through GoToArea to ClearArea,
        // which deletes this spot.
        navigator->EnterHotSpot(kind, a, b, c, d);
    }
    return event.claimed;
}

void HotSpot::Update()
{
    kelProp::Update();
    if (captionLength == 0)
        return;
    if (!hovering)
    {
        hoverTicks = 0;
        DeleteTooltip();
        return;
    }
    // The count passes 19 on the 20th hovering update in a row; the pointer test keeps later
    // updates from making a second tooltip.
    if (++hoverTicks > kTooltipDelay && !tooltip)
        ShowTooltip();
}

void HotSpot::ShowTooltip()
{
    tooltip = new BetTag;
    tooltip->SetOwner(this);
    tooltip->SetPlane(GetPlane());
    tooltip->SetText(caption.data());
    tooltip->SetFont(kTooltipFont);
    tooltip->SetAlignment(kTooltipAlignment);
    tooltip->SetColor(kTooltipRed, kTooltipGreen, kTooltipBlue);
    tooltip->Init();
    tooltip->SetPriority(GetPriority() + kTooltipPriorityAbove);
    // Measured unwrapped: only the caption's own breaks start lines.
    tooltip->SetWidth(kScreenWidth);
    const int32_t width = tooltip->GetWrappedWidth() + kTooltipMargin;
    const int32_t height = tooltip->GetWrappedHeight();
    tooltip->SetWidth(width);
    tooltip->SetHeight(height);
    kelPlane* plane = GetPlane();
    const int32_t mouseX = plane ? plane->GetMouseX() : 0;
    const int32_t mouseY = plane ? plane->GetMouseY() : 0;
    // Near an edge the tooltip slides back onto the screen: with the mouse at x 600 and a width of
    // 120 it starts at 520. The inner max keeps the upper bound from dropping below 0, which
    // std::clamp does not allow.
    tooltip->MoveTo(
        std::clamp(mouseX, 0, std::max(0, kScreenWidth - width)),
        std::clamp(mouseY - height - kTooltipRise, 0, std::max(0, kScreenHeight - height)));
    tooltip->Show();
}
