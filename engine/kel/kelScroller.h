#pragma once

#include "engine/kel/kelDragThumb.h"

#include <cstdint>

class kelScrollBox;

// The thumb of a scroll box, dragged between two limits along the box's axis; each place it is
// dragged to becomes the box's position, and the box snaps it onto that position's place.
class kelScroller : public kelDragThumb
{
public:
    explicit kelScroller(kelScrollBox* box) : box(box) {}

    void SetLimits(int32_t low, int32_t high);
    int32_t GetMinimum() const { return minimum; }
    int32_t GetMaximum() const { return maximum; }

protected:
    bool IsHorizontalThumb() const override;
    void DragTo(int32_t coordinate) override;
    void SettleDrag() override;

private:
    kelScrollBox* box;
    int32_t minimum = 0;
    int32_t maximum = 0;
};
