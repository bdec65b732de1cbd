#pragma once

#include "engine/kel/kelDragThumb.h"

#include <cstdint>

class kelSliderGauge;

// A draggable thumb that moves along one axis between two pixel limits. Its value is its
// distance from the lower limit; every drag step is reported through ValueChanged. An optional
// gauge is the track under it, and a press on the track makes the thumb jump there.
class kelSlider : public kelDragThumb
{
public:
    // `spare` is kept for derived sliders and read by nobody.
    kelSlider(bool horizontal, int32_t spare);
    ~kelSlider() override;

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
    bool IsHorizontal() const { return horizontal; }
    kelSliderGauge* GetGauge() const { return gauge; }

protected:
    void ForgetPart(kelFeature* part) override;
    bool IsHorizontalThumb() const override { return horizontal; }
    bool AcceptsInput() const override { return enabled; }
    void DragTo(int32_t coordinate) override;
    void SettleDrag() override;

    const int32_t spareValue;

private:
    int32_t Limited(int32_t offset) const;

    kelSliderGauge* gauge = nullptr;
    bool horizontal;
    int32_t trackMinimum = 0;
    int32_t trackMaximum = 0;
    int32_t value = 0;
    bool enabled = true;
};
