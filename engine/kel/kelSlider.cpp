#include "engine/kel/kelSlider.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelSliderGauge.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

kelSlider::kelSlider(bool isHorizontal, int32_t spare) : spareValue(spare), horizontal(isHorizontal)
{
}

kelSlider::~kelSlider()
{
    delete std::exchange(gauge, nullptr);
}

void kelSlider::ForgetPart(kelFeature* part)
{
    if (part == gauge)
        gauge = nullptr;
}

void kelSlider::SetTrack(int32_t minimum, int32_t maximum)
{
    trackMinimum = minimum;
    trackMaximum = maximum;
}

int32_t kelSlider::Limited(int32_t offset) const
{
    return std::clamp(offset, 0, std::abs(trackMaximum - trackMinimum));
}

void kelSlider::SetValue(int32_t newValue)
{
    value = Limited(newValue);
}

void kelSlider::SetGauge(int32_t view, int32_t x, int32_t y, int32_t gaugePriority)
{
    delete std::exchange(gauge, nullptr);
    gauge = new kelSliderGauge(this);
    gauge->SetOwner(this);
    gauge->SetPlane(plane);
    gauge->Init();
    gauge->SetView(view);
    gauge->MoveTo(x, y);
    gauge->SetPriority(gaugePriority);
}

void kelSlider::Hide()
{
    kelActor::Hide();
    if (gauge)
        gauge->Hide();
}

void kelSlider::Show()
{
    kelActor::Show();
    if (!gauge)
        return;
    MoveThumb(trackMinimum + value);
    gauge->Show();
}

int32_t kelSlider::Thumb()
{
    return horizontal ? GetX() : GetY();
}

void kelSlider::MoveThumb(int32_t coordinate)
{
    if (horizontal)
        MoveTo(coordinate, GetY());
    else
        MoveTo(GetX(), coordinate);
}

int32_t kelSlider::AlongAxis(const kelEvent& event) const
{
    return horizontal ? event.x : event.y;
}

int32_t kelSlider::HandleEvent(kelEvent& event)
{
    if (!enabled || event.claimed || !(dragging || ContainsEvent(event)))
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

// A right-button press is taken so that nothing beneath acts on it.
void kelSlider::Press(kelEvent& event)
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

void kelSlider::Drag(kelEvent& event)
{
    if (!dragging)
        return;
    const int32_t pointer = AlongAxis(event) - (horizontal ? grabX : grabY);
    const int32_t coordinate = std::clamp(pointer, std::min(trackMinimum, trackMaximum),
                                          std::max(trackMinimum, trackMaximum));
    MoveThumb(coordinate);
    ValueChanged(coordinate - trackMinimum, coordinate);
    event.claimed = 1;
}

// The value is only settled here; the drag reported every step already.
void kelSlider::Release(kelEvent& event)
{
    if (!dragging || !(event.modifiers & kelEvent::kLeftButton))
        return;
    value = Limited(Thumb() - trackMinimum);
    dragging = false;
    event.claimed = 1;
}

void kelSlider::JumpTo(int32_t pointer)
{
    const int32_t halfThumb = (horizontal ? GetWidth() : GetHeight()) / 2;
    value = Limited(pointer - trackMinimum - halfThumb);
    ValueChanged(pointer - trackMinimum, pointer);
    dragging = true;
    Show();
    (horizontal ? grabX : grabY) = pointer - Thumb();
}
