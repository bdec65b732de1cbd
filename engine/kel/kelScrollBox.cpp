/*
 * Keeps a scroll position and the thumb's place in step. Arrow clicks and presses on the track go
 * through Scroll, and a dragged thumb through PositionOfThumb; both end in SetPosition, which
 * stores the position and has PlaceThumb move the thumb. Layout sets the pixel range that these
 * conversions use, so it must follow any change of place or size.
 */
#include "engine/kel/kelScrollBox.h"

#include "engine/kel/kelColor.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelScrollButton.h"
#include "engine/kel/kelScroller.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace
{
// The parts' pictures when the owner gives none: back, forward and thumb, vertical then
// horizontal.
constexpr int32_t kDefaultBackView[2] = {25022, 25098};
constexpr int32_t kDefaultForwardView[2] = {25019, 25099};
constexpr int32_t kDefaultThumbView[2] = {25021, 25100};

void SetFill(kelRect& rect, const kelColor& colour)
{
    rect.SetFillColor(colour.red, colour.green, colour.blue);
}
} // namespace

kelScrollBox::kelScrollBox(bool isHorizontal)
    : backButton(new kelScrollButton(this, kBack)),
      forwardButton(new kelScrollButton(this, kForward)), thumb(new kelScroller(this)),
      horizontal(isHorizontal)
{
    backButton->SetOwner(this);
    forwardButton->SetOwner(this);
    thumb->SetOwner(this);
}

kelScrollBox::~kelScrollBox()
{
    // The pointer is null before the delete runs, so a ForgetPart call during the part's
    // destruction matches nothing. A part that ForgetPart has already dropped is null here, and
    // deleting null does nothing.
    delete std::exchange(backButton, nullptr);
    delete std::exchange(forwardButton, nullptr);
    delete std::exchange(thumb, nullptr);
}

void kelScrollBox::ForgetPart(kelFeature* part)
{
    if (part == backButton)
        backButton = nullptr;
    if (part == forwardButton)
        forwardButton = nullptr;
    if (part == thumb)
        thumb = nullptr;
}

void kelScrollBox::Init()
{
    SetFrameColor(0, 0, 0);
    kelFeature::Init();
    // Picks the column of the default views: a horizontal box with no back view of its own gets
    // 25098, a vertical one 25022.
    const int32_t axis = horizontal ? 1 : 0;
    for (auto [button, view, fallback] :
         {std::tuple{backButton, backView, kDefaultBackView[axis]},
          std::tuple{forwardButton, forwardView, kDefaultForwardView[axis]}})
    {
        button->SetPlane(plane);
        button->SetView(view ? view : fallback);
        button->SetCel(0);
        button->InitButton(0, 0);
    }
    thumb->SetPlane(plane);
    thumb->SetView(thumbView ? thumbView : kDefaultThumbView[axis]);
    thumb->SetCel(0);
    thumb->Init();
    // The enabled flag is true from construction, so this call is what brings the flag, the fill
    // and the parts into the disabled state.
    Disable();
}

void kelScrollBox::SetPartViews(int32_t back, int32_t forward, int32_t thumbPicture)
{
    // Stored as well as applied, because Init sets the views again from these fields.
    backView = back;
    forwardView = forward;
    thumbView = thumbPicture;
    backButton->SetView(back);
    forwardButton->SetView(forward);
    thumb->SetView(thumbPicture);
}

void kelScrollBox::SetPartsEnabled(bool on)
{
    for (kelScrollButton* button : {backButton, forwardButton})
    {
        if (on)
            button->Enable();
        else
            button->Disable();
    }
}

void kelScrollBox::Enable()
{
    enabled = true;
    SetFill(*this, kelColorShadow);
    thumb->Show();
    SetPartsEnabled(true);
}

void kelScrollBox::Disable()
{
    enabled = false;
    SetFill(*this, kelColorHighlight);
    thumb->Hide();
    SetPartsEnabled(false);
}

void kelScrollBox::SetPriority(int32_t newPriority)
{
    kelRect::SetPriority(newPriority);
    backButton->SetPriority(newPriority + 1);
    forwardButton->SetPriority(newPriority + 1);
    thumb->SetPriority(newPriority + 1);
}

void kelScrollBox::Show()
{
    kelRect::Show();
    backButton->Show();
    forwardButton->Show();
    // The thumb follows the enabled flag, so showing a disabled box does not bring it back.
    if (enabled)
        thumb->Show();
    else
        thumb->Hide();
}

void kelScrollBox::Hide()
{
    kelRect::Hide();
    backButton->Hide();
    forwardButton->Hide();
    thumb->Hide();
}

void kelScrollBox::MoveTo(int32_t x, int32_t y)
{
    kelRect::MoveTo(x, y);
    Layout(x, y);
}

void kelScrollBox::SetSize(int32_t width, int32_t height)
{
    // The new size must be in place first, since Layout reads the width and height.
    kelRect::SetSize(width, height);
    Layout(rect.left, rect.top);
}

// The arrows sit at the two ends and the thumb travels between them.
void kelScrollBox::Layout(int32_t x, int32_t y)
{
    backButton->MoveTo(x, y);
    if (horizontal)
    {
        // The forward arrow is placed before the limits are taken from it. With x 0, width 100 and
        // all parts 16 wide, the arrow stands at 85, the thumb runs from 16 to 69 and the travel
        // is 53.
        forwardButton->MoveTo(x + GetWidth() - forwardButton->GetWidth() + 1, y);
        thumb->MoveTo(x + backButton->GetWidth(), y);
        thumb->SetLimits(thumb->GetX(), forwardButton->GetX() - thumb->GetWidth());
    }
    else
    {
        forwardButton->MoveTo(x, y + GetHeight() - forwardButton->GetHeight() + 1);
        thumb->MoveTo(x, y + backButton->GetHeight());
        thumb->SetLimits(thumb->GetY(), forwardButton->GetY() - thumb->GetHeight());
    }
    travel = thumb->GetMaximum() - thumb->GetMinimum();
}

void kelScrollBox::Scroll(int32_t direction, int32_t amount)
{
    // Going back stops at 0, going forward at the last item and not at the last screenful: with 30
    // items, 9 steps on from 25 give 29.
    if (direction == kBack)
        SetPosition(std::max(0, position - amount));
    else
        SetPosition(std::min(position + amount, GetItemCount() - 1));
}

void kelScrollBox::SetPosition(int32_t newPosition)
{
    position = newPosition;
    PlaceThumb(newPosition);
}

// At or past the last screenful the thumb stands at the end of its travel.
void kelScrollBox::PlaceThumb(int32_t at)
{
    // With 30 items, 10 visible and a travel of 53, the excess is 20: position 5 gives 53 * 5 / 20
    // = 13 pixels, and 20 or more gives the full 53. Position 0 is kept out of the first case so
    // that a list that fits on one screen leaves the thumb at the start. The product is 64-bit so
    // that it cannot overflow.
    const int32_t excess = Excess();
    int32_t offset = 0;
    if (at != 0 && at >= excess)
        offset = travel;
    else if (excess > 0)
        offset = static_cast<int32_t>(static_cast<int64_t>(travel) * at / excess);
    thumb->MoveAlong(thumb->GetMinimum() + offset);
}

// Half a step or more goes to the next position. A thumb with no room to travel stands for the
// first position rather than dividing by nothing.
int32_t kelScrollBox::PositionOfThumb()
{
    const int32_t range = std::max(0, Excess());
    if (range == 0 || travel <= 0)
        return 0;
    // The reverse of PlaceThumb: 53 pixels over 20 positions make a step of 2.65, so a thumb 13
    // pixels along gives 4.9 and settles on 5.
    const double step = static_cast<double>(travel) / range;
    const double value = (thumb->Along() - thumb->GetMinimum()) / step;
    return static_cast<int32_t>(std::floor(value + 0.5));
}

// The arrows and the thumb lie above the track and take their own presses first.
int32_t kelScrollBox::HandleEvent(kelEvent& event)
{
    if (event.claimed || !enabled || !ContainsEvent(event))
        return event.claimed;
    // A right press is claimed without scrolling, so it does not act on features below the box.
    if (event.type == kelEvent::kButtonDown && (event.modifiers & kelEvent::kRightButton))
        event.claimed = 1;
    else if (event.type == kelEvent::kButtonDown && (event.modifiers & kelEvent::kLeftButton))
    {
        const int32_t visible = GetVisibleCount();
        // A page is one item short of a screenful, so one item stays in view as a landmark: 10
        // visible items move by 9. It is never less than 1, so a press still moves the position.
        const int32_t page = visible > 1 ? visible - 1 : 1;
        const int32_t pointer = horizontal ? event.x : event.y;
        Scroll(pointer < thumb->Along() ? kBack : kForward, page);
        event.claimed = 1;
    }
    else if (event.type == kelEvent::kButtonUp && (event.modifiers & kelEvent::kLeftButton))
        event.claimed = 1;
    return event.claimed;
}
