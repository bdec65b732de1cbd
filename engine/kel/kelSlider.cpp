/*
 * Converts between a thumb's coordinate and a value counted from the track's minimum. Dragging
 * moves the thumb and reports through ValueChanged, while the stored value changes only in
 * SetValue, SettleDrag and JumpTo.
 */
#include "engine/kel/kelSlider.h"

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
    // The length is taken without its sign, since clamp needs an upper bound of at least 0. On a
    // track from 40 to 140, an offset of 130 becomes 100.
    return std::clamp(offset, 0, std::abs(trackMaximum - trackMinimum));
}

void kelSlider::SetValue(int32_t newValue)
{
    value = Limited(newValue);
}

void kelSlider::SetGauge(int32_t view, int32_t x, int32_t y, int32_t gaugePriority)
{
    // An earlier gauge is deleted first, so calling this again replaces it.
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
    MoveAlong(trackMinimum + value);
    gauge->Show();
}

void kelSlider::DragTo(int32_t coordinate)
{
    const int32_t limited = std::clamp(coordinate, std::min(trackMinimum, trackMaximum),
                                       std::max(trackMinimum, trackMaximum));
    MoveAlong(limited);
    ValueChanged(limited - trackMinimum, limited);
}

// The value is only settled here; the drag reported every step already.
void kelSlider::SettleDrag()
{
    value = Limited(Along() - trackMinimum);
}

void kelSlider::JumpTo(int32_t pointer)
{
    // Centres the thumb on the pointer: with the track from 40, a thumb 20 wide and the pointer at
    // 90, the value is 40 and the thumb covers 80 to 100.
    const int32_t halfThumb = (horizontal ? GetWidth() : GetHeight()) / 2;
    value = Limited(pointer - trackMinimum - halfThumb);
    ValueChanged(pointer - trackMinimum, pointer);
    // Show moves the thumb to the new value, so the drag starts from there.
    Show();
    StartDragAt(pointer);
}
