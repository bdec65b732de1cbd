#pragma once

#include "engine/kel/kelActor.h"

#include <cstdint>

class kelEvent;

// A thumb dragged with the left button along one axis, as sliders and scroll boxes have. A
// right-button press on it is taken and does nothing; derived thumbs say where a drag goes and
// what its end settles.
class kelDragThumb : public kelActor
{
public:
    int32_t HandleEvent(kelEvent& event) override;

    // Its coordinate along the axis.
    int32_t Along();
    void MoveAlong(int32_t coordinate);
    // The pointer's coordinate along the axis.
    int32_t AlongAxis(const kelEvent& event) const;
    bool IsDragging() const { return dragging; }

protected:
    virtual bool IsHorizontalThumb() const = 0;
    virtual bool AcceptsInput() const { return true; }
    // `coordinate`: the pointer less the grab offset.
    virtual void DragTo(int32_t coordinate) = 0;
    // Before the drag ends.
    virtual void SettleDrag() = 0;
    // Drags on from a press elsewhere, keeping the pointer where it is on the thumb.
    void StartDragAt(int32_t pointer);

private:
    void Press(kelEvent& event);
    void Drag(kelEvent& event);
    void Release(kelEvent& event);

    bool dragging = false;
    int32_t grabX = 0;
    int32_t grabY = 0;
};
