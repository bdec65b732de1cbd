#pragma once

#include "engine/kel/kelActor.h"

#include <cstdint>

class kelEvent;
class kelSliderGauge;

// A draggable thumb that moves along one axis between two pixel limits. Its value is its
// distance from the lower limit; every drag step is reported through ValueChanged. An optional
// gauge is the track under it, and a press on the track makes the thumb jump there.
class kelSlider : public kelActor
{
public:
    // `spare` is kept for derived sliders and read by nobody.
    kelSlider(bool horizontal, int32_t spare);
    ~kelSlider() override;

    int32_t HandleEvent(kelEvent& event) override;
    void Hide() override;
    // With a gauge, the thumb goes to its value and the gauge is shown too.
    void Show() override;
    // `offset` from the lower limit and the coordinate along the axis.
    virtual void ValueChanged(int32_t offset, int32_t coordinate) {}

    // The limits of the thumb's x (horizontal) or y (vertical).
    void SetTrack(int32_t minimum, int32_t maximum);
    // Limited to the track's length; the thumb follows at the next Show.
    void SetValue(int32_t newValue);
    void SetGauge(int32_t view, int32_t x, int32_t y, int32_t gaugePriority);
    // For good: there is no way back.
    void Disable() { enabled = false; }

    // The gauge's press: the thumb jumps under the pointer and goes on dragging from there.
    void JumpTo(int32_t pointer);

    int32_t GetValue() const { return value; }
    bool IsEnabled() const { return enabled; }
    bool IsDragging() const { return dragging; }
    bool IsHorizontal() const { return horizontal; }
    kelSliderGauge* GetGauge() const { return gauge; }
    // The pointer's coordinate along the slider's axis.
    int32_t AlongAxis(const kelEvent& event) const;

protected:
    void ForgetPart(kelFeature* part) override;

    const int32_t spareValue;

private:
    void Press(kelEvent& event);
    void Drag(kelEvent& event);
    void Release(kelEvent& event);
    int32_t Thumb();
    void MoveThumb(int32_t coordinate);
    int32_t Limited(int32_t offset) const;

    kelSliderGauge* gauge = nullptr;
    bool dragging = false;
    bool horizontal;
    int32_t trackMinimum = 0;
    int32_t trackMaximum = 0;
    int32_t grabX = 0;
    int32_t grabY = 0;
    int32_t value = 0;
    bool enabled = true;
};
