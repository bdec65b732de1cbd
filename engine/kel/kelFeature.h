#pragma once

#include "engine/kel/kelObject.h"
#include "engine/platform/Rect.h"

#include <cstdint>

class kelEvent;
class kelList;
class kelPlane;

// Anything on screen: a rectangle on a plane with a priority (higher is drawn later and offered
// events first). Created hidden and unattached; Init puts it in its plane's cast, Show draws it.
class kelFeature : public kelObject
{
public:
    kelFeature();
    ~kelFeature() override;

    virtual void Init();
    // Gives 1 when the feature claimed the event.
    virtual int32_t HandleEvent(kelEvent& event);
    // The right and bottom edges count in.
    virtual int32_t ContainsPoint(int32_t x, int32_t y);
    virtual void SetPriority(int32_t newPriority);
    virtual void Hide();
    virtual void Show();
    virtual void MoveOffScreen();
    virtual void MoveOnScreen();
    // `clip` in plane coordinates.
    virtual void Draw(const Rect& clip);
    virtual void MoveTo(int32_t x, int32_t y);
    virtual void CenterInPlane();
    virtual void SetSize(int32_t width, int32_t height);
    virtual int32_t GetX();
    virtual int32_t GetY();

    void InitAt(int32_t x, int32_t y, int32_t newPriority);
    int32_t ContainsEvent(const kelEvent& event);
    void SetWidth(int32_t width);
    void SetHeight(int32_t height);
    int32_t GetWidth() const { return rect.Width(); }
    int32_t GetHeight() const { return rect.Height(); }
    int32_t GetPriority() const { return priority; }
    bool IsVisible() const { return !hidden; }
    bool IsInitialised() const { return initialised; }
    const Rect& GetRect() const { return rect; }
    // The plane to join at Init; without one the current room's base plane is taken.
    void SetPlane(kelPlane* newPlane) { plane = newPlane; }
    kelPlane* GetPlane() const { return plane; }
    // The plane's cast keeps this up to date.
    void SetList(kelList* newList) { list = newList; }
    // Repaints the rect through the plane.
    void Invalidate();
    // A feature that another one owns (a button's label) lives in the cast like any other, so
    // whichever goes first, the plane or the owner, deletes it; the owner is told and forgets it.
    void SetOwner(kelFeature* newOwner) { owner = newOwner; }

    // Features constructed but never initialised; a room change deletes them.
    static kelList& PendingFeatures();
    static void DeletePendingFeatures();

protected:
    static constexpr int32_t kOffScreenShift = 10000;

    // Called while `part`, a feature this one owns, is being deleted by someone else.
    virtual void ForgetPart(kelFeature* part) {}

    kelPlane* plane = nullptr;
    kelList* list = nullptr;
    kelFeature* owner = nullptr;
    Rect rect;
    int32_t priority = 0;
    bool hidden = true;
    bool initialised = false;
};
