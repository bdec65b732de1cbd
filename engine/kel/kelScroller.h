#pragma once

#include "engine/kel/kelActor.h"

#include <cstdint>

class kelEvent;
class kelScrollBox;

// The thumb of a scroll box, dragged between two limits along the box's axis; where it is let go
// becomes the box's position, and the box snaps it onto that position's place.
class kelScroller : public kelActor
{
public:
    explicit kelScroller(kelScrollBox* box) : box(box) {}

    int32_t HandleEvent(kelEvent& event) override;

    void SetLimits(int32_t low, int32_t high);
    int32_t GetMinimum() const { return minimum; }
    int32_t GetMaximum() const { return maximum; }
    // Its coordinate along the box's axis.
    int32_t Along();
    void MoveAlong(int32_t coordinate);
    bool IsDragging() const { return dragging; }

private:
    void Press(kelEvent& event);
    void Drag(kelEvent& event);
    void Release(kelEvent& event);

    kelScrollBox* box;
    bool dragging = false;
    int32_t grabX = 0;
    int32_t grabY = 0;
    int32_t minimum = 0;
    int32_t maximum = 0;
};
