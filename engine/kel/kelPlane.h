#pragma once

#include "engine/kel/kelObject.h"
#include "engine/platform/Rect.h"

#include <cstdint>

class kelEvent;
class kelRoom;

// A layer of the 640x480 screen with its own coordinates, on top of its room's planes. For now
// it carries no features: it takes part in event routing, modality and the screen update.
class kelPlane : public kelObject
{
public:
    // The plane joins the current room's planes, on top, hidden.
    explicit kelPlane(int32_t modal);
    ~kelPlane() override;

    virtual int32_t HandleEvent(kelEvent& event);
    virtual void Update() {}

    void Show();
    void Hide();
    // Draws the plane's part of `clip` (plane coordinates) into the frame buffer.
    void Draw(const Rect& clip) {}
    // `rect` in plane coordinates goes to the window's dirty rectangles.
    void InvalidateRect(const Rect& rect);

    int32_t IsShown() const { return shown; }
    int32_t IsModal() const { return modal; }
    int32_t GetLeft() const { return left; }
    int32_t GetTop() const { return top; }
    int32_t GetWidth() const { return right - left; }
    int32_t GetHeight() const { return bottom - top; }
    // Edges included, in screen coordinates.
    bool ContainsScreenPoint(int32_t x, int32_t y) const;

private:
    kelRoom* room;
    int32_t top = 0;
    int32_t left = 0;
    int32_t bottom = 480;
    int32_t right = 640;
    int32_t shown = 0;
    int32_t modal;
    kelPlane* previousModal = nullptr;
};
