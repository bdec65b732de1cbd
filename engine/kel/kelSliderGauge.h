#pragma once

#include "engine/kel/kelView.h"

#include <cstdint>

class kelEvent;
class kelSlider;

// The track picture under a slider. A press on it off the thumb moves the thumb there; the press
// stays unclaimed.
class kelSliderGauge : public kelView
{
public:
    explicit kelSliderGauge(kelSlider* owner) : slider(owner) {}

    int32_t HandleEvent(kelEvent& event) override;

private:
    kelSlider* slider;
};
