#pragma once

#include "engine/kel/kelList.h"
#include "engine/kel/kelObject.h"
#include "engine/platform/Rect.h"

#include <cstdint>
#include <memory>

class kelEvent;
class kelFeature;
class kelProp;
class kelRoom;
class kelView;

// A rectangular layer of the screen with its own coordinates. It owns its cast (the features
// drawn on it, in descending priority) and its update list (the props animated every frame).
// Created hidden on top of the current room's planes; a shown modal plane takes every event.
class kelPlane : public kelObject
{
public:
    // Joins `owner`'s planes, or the current room's without one.
    explicit kelPlane(bool modal, kelRoom* owner = nullptr);
    ~kelPlane() override;

    virtual int32_t HandleEvent(kelEvent& event);
    virtual void Update();
    // Fills `area` (plane coordinates) with the fill colour.
    virtual void FillRect(const Rect& area);

    void AddToCast(kelFeature* feature);
    void RemoveFromCast(kelFeature* feature);
    // At the front: the prop initialised last is updated first.
    void AddToUpdateList(kelProp* prop);
    void RemoveFromUpdateList(kelProp* prop);
    // A feature being deleted stops being the focus.
    void ForgetFeature(const kelFeature* feature);

    void Show();
    void Hide();
    // Hidden now, deleted by the room after its next update.
    void Close();
    bool IsShown() const { return shown; }
    bool IsHidden() const { return !shown; }
    bool IsClosed() const { return closed; }

    void MoveTo(int32_t x, int32_t y);
    void SetSize(int32_t width, int32_t height);
    int32_t GetLeft() const { return left; }
    int32_t GetTop() const { return top; }
    int32_t GetWidth() const { return right - left; }
    int32_t GetHeight() const { return bottom - top; }
    // The plane's rectangle on the screen.
    Rect GetScreenRect() const { return {left, top, right, bottom}; }
    void SetTitleHeight(int32_t height) { titleHeight = height; }
    // The focus feature gets every event first, and the plane becomes the room's capture plane.
    void SetFocus(kelFeature* feature);
    int32_t GetMouseX() const { return mouseX; }
    int32_t GetMouseY() const { return mouseY; }
    void SetFill(bool on, uint32_t colour);

    // The background picture: a cel of a view, drawn by the plane under its cast.
    void SetPic(int32_t view, int32_t cel);
    int32_t GetPicView() const { return backgroundView; }
    void BuildBackground();

    // Plane coordinates; repaints at the next screen update.
    void InvalidateRect(const Rect& area);
    // Plane coordinates, both ends inclusive; colours packed with the amount in the top byte.
    void DrawHLine(int32_t x1, int32_t x2, int32_t y, uint32_t colour, int32_t mode);
    void DrawVLine(int32_t x, int32_t y1, int32_t y2, uint32_t colour, int32_t mode);
    void DrawRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, int32_t mode);
    // Called by the screen update with `clip` in plane coordinates.
    void Draw(const Rect& clip);
    void ApplyGamma(double gamma);

    const kelList& GetCast() const { return cast; }
    bool IsDragging() const { return dragging; }
    kelPlane* GetPreviousModal() const { return previousModal; }
    void SetPreviousModal(kelPlane* plane) { previousModal = plane; }

private:
    bool IsBasePlane() const;
    bool HasBackgroundPicture() const;
    bool PictureCovers(const Rect& area) const;
    // Black over the area, as far as the screen reaches, whatever the plane's own size.
    void ClearScreenArea(const Rect& area);
    void Raise();
    void StartDrag(kelEvent& event);
    void Drag(kelEvent& event);
    void RepaintAll();
    // `area` (plane coordinates) clipped to the plane; the colour packed, opaque.
    void FillArea(const Rect& area, uint32_t colour);
    void OfferToCast(kelEvent& event);

    int32_t top = 0;
    int32_t left = 0;
    int32_t bottom = 480;
    int32_t right = 640;
    kelList cast;
    kelList updateList;
    bool shown = false;
    int32_t backgroundView = -1;
    int32_t backgroundCel = 0;
    bool modal;
    kelFeature* focus = nullptr;
    int32_t mouseX = 0;
    int32_t mouseY = 0;
    kelPlane* previousModal = nullptr;
    uint32_t fillColour = 0;
    bool fill = false;
    std::unique_ptr<kelView> background;
    int32_t titleHeight = 20;
    bool dragging = false;
    int32_t grabX = 0;
    int32_t grabY = 0;
    bool closed = false;
    kelRoom* room;
};
