#pragma once

#include "engine/kel/kelFeature.h"

#include <cstdint>

class kelEvent;

// An invisible pad over the whole table that reads the players' hand signals: a drag of the
// left button down to hit or sideways to stand, of the right button down to double or sideways
// to split. It never claims an event, so clicks still reach what lies under it.
class FlickPad : public kelFeature
{
public:
    static constexpr int32_t kThreshold = 50;
    static constexpr int32_t kScreenWidth = 640;
    static constexpr int32_t kScreenHeight = 480;

    // Covers the screen at priority 0, hidden.
    void Build();
    int32_t HandleEvent(kelEvent& event) override;
    void Draw(const Rect&) override {}
    // The action the finished gesture asks for, or -1 for none.
    int32_t InterpretGesture();

    int32_t IsDragging() const { return dragging; }

private:
    int32_t dragging = 0;
    int32_t startX = 0;
    int32_t startY = 0;
    int32_t endX = 0;
    int32_t endY = 0;
    int32_t button = 0;
};
