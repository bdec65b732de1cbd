/*
 * Hands a press on the track to the slider, leaving presses on the thumb itself to the thumb.
 */
#include "engine/kel/kelSliderGauge.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelSlider.h"

int32_t kelSliderGauge::HandleEvent(kelEvent& event)
{
    if (event.type != kelEvent::kButtonDown || event.claimed || !slider->IsEnabled())
        return 0;
    if (kelView::ContainsPoint(event.x, event.y) && !slider->ContainsEvent(event))
        slider->JumpTo(slider->AlongAxis(event));
    return 0;
}
