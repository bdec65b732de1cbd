/*
 * Keeps one screen layer's bounds, features, props and background, and routes events and drawing
 * through them. Drawing calls take coordinates from the plane's top-left corner, and left and top
 * are added on the way to the frame buffer or the dirty list. The cast is walked forwards for
 * events and backwards for drawing, so the feature at index 0 is offered an event first and
 * painted last. Changes of bounds or visibility mark areas dirty for a later Draw. Show and
 * SetFocus can take the room's modal and capture roles, which Hide gives back.
 */
#include "engine/kel/kelPlane.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelRoom.h"
#include "engine/kel/kelView.h"
#include "engine/platform/ColourTables.h"
#include "engine/platform/FrameBuffer.h"

#include <algorithm>

namespace
{
// A drag keeps the whole plane on the 640x480 screen.
constexpr int32_t kLastScreenColumn = 639;
constexpr int32_t kLastScreenRow = 479;
// The title bar that starts a drag stops this many columns short of the right edge.
constexpr int32_t kTitleBarRightMargin = 4;
constexpr uint32_t kOpaque = 0xFF000000u;
} // namespace

kelPlane::kelPlane(bool isModal, kelRoom* owner)
    : modal(isModal), room(owner ? owner : kelCurrentRoom())
{
    if (room)
        room->AddPlane(this);
}

kelPlane::~kelPlane()
{
    // The area is marked while the bounds still stand, so that what lies beneath is painted over
    // the vanished plane.
    RepaintAll();
    if (room)
    {
        if (room->GetModalPlane() == this)
            room->SetModalPlane(previousModal);
        // Nothing may keep routing to or handing the modal role back to a deleted plane.
        room->ForgetPlane(this);
        room->RemovePlane(this);
    }
    // The unique_ptr owns the background, so it must leave the cast first; the loop below would
    // otherwise delete it as well.
    if (background)
        cast.Remove(background.get());
    // Unlinking a member before its delete moves the next one to index 0, and the null from an
    // empty list ends the loop.
    while (kelObject* member = cast.At(0))
    {
        cast.Remove(member);
        delete member;
    }
    while (kelObject* prop = updateList.At(0))
    {
        updateList.Remove(prop);
        delete prop;
    }
    background.reset();
}

bool kelPlane::IsBasePlane() const
{
    return room && room->GetBasePlane() == this;
}

void kelPlane::AddToCast(kelFeature* feature)
{
    if (!cast.Contains(feature) && cast.AddToEnd(feature))
        feature->SetList(&cast);
}

void kelPlane::RemoveFromCast(kelFeature* feature)
{
    // A negative result means the feature was not in this cast; its list pointer then stays, as it
    // may name another plane's cast.
    if (cast.Remove(feature) >= 0)
        feature->SetList(nullptr);
}

void kelPlane::AddToUpdateList(kelProp* prop)
{
    if (!updateList.Contains(prop))
        updateList.AddToFront(prop);
}

void kelPlane::RemoveFromUpdateList(kelProp* prop)
{
    updateList.Remove(prop);
}

void kelPlane::ForgetFeature(const kelFeature* feature)
{
    if (focus == feature)
        focus = nullptr;
}

void kelPlane::Show()
{
    kelRaiseWindow();
    if (room)
    {
        room->RemovePlane(this);
        room->AddPlane(this);
        // On a second Show the room's modal plane can be this one, and saving it would make the
        // plane its own predecessor. A predecessor given through SetPreviousModal is kept.
        if (modal && !shown)
        {
            if (!previousModal)
                previousModal = room->GetModalPlane();
            room->SetModalPlane(this);
            kelRestoreCursor();
        }
    }
    shown = true;
    RepaintAll();
}

void kelPlane::Hide()
{
    if (!shown)
        return;
    if (room)
    {
        if (room->GetCapturePlane() == this)
            room->SetCapturePlane(nullptr);
        // If another plane has become modal since, it keeps the role. Clearing previousModal lets
        // the next Show record a fresh one.
        if (modal && room->GetModalPlane() == this)
        {
            room->SetModalPlane(previousModal);
            previousModal = nullptr;
        }
    }
    // The capture is gone, so no release would reach the drag.
    dragging = false;
    shown = false;
    RepaintAll();
}

void kelPlane::Close()
{
    Hide();
    closed = true;
}

void kelPlane::MoveTo(int32_t x, int32_t y)
{
    // Both the old and the new place must be repainted. Width and height are read before left and
    // top change, because they are computed from the edges.
    RepaintAll();
    const int32_t width = GetWidth();
    const int32_t height = GetHeight();
    left = x;
    top = y;
    right = x + width;
    bottom = y + height;
    RepaintAll();
}

void kelPlane::SetSize(int32_t width, int32_t height)
{
    right = left + width;
    bottom = top + height;
    RepaintAll();
}

void kelPlane::SetFocus(kelFeature* feature)
{
    focus = feature;
    if (room)
        room->SetCapturePlane(feature ? this : nullptr);
}

void kelPlane::SetFill(bool on, uint32_t colour)
{
    fill = on;
    fillColour = colour;
}

void kelPlane::SetPic(int32_t view, int32_t cel)
{
    // A new plane starts with view -1 and cel 0, so asking for just that pair builds nothing.
    if (view == backgroundView && cel == backgroundCel)
        return;
    backgroundView = view;
    backgroundCel = cel;
    BuildBackground();
}

bool kelPlane::HasBackgroundPicture() const
{
    return background && background->HasPicture();
}

// A room picture may stop short of the screen (above the bar), and the base plane then ends with
// it; what is drawn below must still start from black, or a changed text shows over its old
// pixels.
bool kelPlane::PictureCovers(const Rect& area) const
{
    // With a picture covering rows 0 to 400 and an area from row 380 to 420, the intersection ends
    // at 400, differs from the area and gives false.
    return HasBackgroundPicture() && Intersection(background->GetRect(), area) == area;
}

void kelPlane::ClearScreenArea(const Rect& area)
{
    const FrameBuffer* screen = kelScreen();
    if (!screen)
        return;
    // The screen's bounds in plane coordinates: for a plane at left 20, a 640-wide screen runs
    // from -20 to 620.
    const Rect whole = Rect{0, 0, screen->GetWidth(), screen->GetHeight()}.Offset(-left, -top);
    const Rect inside = Intersection(area, whole);
    if (!inside.IsEmpty())
        DrawRect(inside.left, inside.top, inside.right - 1, inside.bottom - 1, kOpaque,
                 kDrawTranslucent);
}

void kelPlane::BuildBackground()
{
    RepaintAll();
    if (!background)
    {
        background.reset(new kelView);
        if (!background)
            return;
        background->Show();
        background->SetPlane(this);
        background->Init();
    }
    background->SetView(backgroundView);
    background->SetLoop(0);
    background->SetCel(backgroundCel);
    // A background cel's offset places its plane on the screen; the view always sits at the
    // plane's top-left, also after a picture with an offset.
    const int32_t offsetX = background->GetCelOffsetX();
    const int32_t offsetY = background->GetCelOffsetY();
    background->MoveTo(-offsetX, -offsetY);
    // The base plane keeps covering the screen without its picture, and clears to black.
    if (HasBackgroundPicture() || !IsBasePlane())
    {
        // A zero offset leaves the plane where it is, so one moved earlier does not jump back to
        // the corner.
        if (offsetX != 0 || offsetY != 0)
        {
            left = offsetX;
            top = offsetY;
        }
        right = left + background->GetWidth();
        bottom = top + background->GetHeight();
    }
    RepaintAll();
    // Draw paints the background itself; left in the cast, it would be drawn twice and offered
    // events.
    RemoveFromCast(background.get());
}

void kelPlane::RepaintAll()
{
    InvalidateRect({0, 0, GetWidth(), GetHeight()});
}

void kelPlane::InvalidateRect(const Rect& area)
{
    kelAddDirtyRect(area.Offset(left, top));
}

void kelPlane::Update()
{
    // If the prop at index 2 removes itself, i drops to 1 and the loop goes on at 2, where the
    // next prop now stands. If it adds one at the front, it is itself at 3 and the loop goes on at
    // 4. After its Update the pointer is only compared, not followed, as the prop may be gone.
    for (int32_t i = 0; i < updateList.Count(); ++i)
    {
        auto* prop = static_cast<kelProp*>(updateList.At(i));
        prop->Update();
        // An update may add or delete props; carry on after this one wherever it now is.
        if (updateList.At(i) != prop)
            i = updateList.IndexOf(prop) >= 0 ? updateList.IndexOf(prop) : i - 1;
    }
}

void kelPlane::OfferToCast(kelEvent& event)
{
    // Follows changes in the cast as Update does, since a handler may remove its own feature.
    for (int32_t i = 0; i < cast.Count(); ++i)
    {
        auto* feature = static_cast<kelFeature*>(cast.At(i));
        feature->HandleEvent(event);
        if (cast.At(i) != feature)
            i = cast.IndexOf(feature) >= 0 ? cast.IndexOf(feature) : i - 1;
    }
}

int32_t kelPlane::HandleEvent(kelEvent& event)
{
    if (event.type == kelEvent::kMouseMove)
    {
        mouseX = event.x;
        mouseY = event.y;
    }
    if (!shown)
        return 0;
    if (focus)
        focus->HandleEvent(event);
    OfferToCast(event);
    switch (event.type)
    {
        case kelEvent::kButtonDown:
            if (!IsBasePlane())
                Raise();
            StartDrag(event);
            break;
        case kelEvent::kButtonUp:
            if (dragging)
            {
                dragging = false;
                if (room)
                    room->SetCapturePlane(nullptr);
                event.claimed = 1;
            }
            break;
        case kelEvent::kMouseMove:
            if (dragging)
                Drag(event);
            break;
        default:
            break;
    }
    return 0;
}

void kelPlane::Raise()
{
    if (!room)
        return;
    room->RemovePlane(this);
    room->AddPlane(this);
    RepaintAll();
}

void kelPlane::StartDrag(kelEvent& event)
{
    // A title-bar height of 0 means the plane cannot be dragged at all.
    const bool inTitleBar = titleHeight > 0 && event.y >= 0 && event.y <= titleHeight &&
                            event.x >= 0 && event.x <= GetWidth() - kTitleBarRightMargin;
    if (dragging || !inTitleBar)
        return;
    dragging = true;
    grabX = event.x;
    grabY = event.y;
    if (room)
        room->SetCapturePlane(this);
    event.claimed = 1;
}

void kelPlane::Drag(kelEvent& event)
{
    // Event positions are relative to the plane: one at left 100, grabbed at x 30 with the mouse
    // now at x 50, goes to 50 - 30 + 100 = 120.
    int32_t newLeft = std::max(0, event.x - grabX + left);
    int32_t newTop = std::max(0, event.y - grabY + top);
    // A plane 200 wide gets no further than left 439.
    if (newLeft + GetWidth() > kLastScreenColumn)
        newLeft = kLastScreenColumn - GetWidth();
    if (newTop + GetHeight() > kLastScreenRow)
        newTop = kLastScreenRow - GetHeight();
    MoveTo(newLeft, newTop);
    event.claimed = 1;
}

void kelPlane::Draw(const Rect& clip)
{
    if (!shown)
        return;
    // Black is laid down for a base plane without a fill whose picture leaves part of the clip
    // open. Other planes without a fill let what lies beneath show through.
    if (fill)
        FillRect(clip);
    else if (IsBasePlane() && !PictureCovers(clip))
        ClearScreenArea(clip);
    if (background)
        background->Draw(clip);
    for (int32_t i = cast.Count() - 1; i >= 0; --i)
    {
        auto* feature = static_cast<kelFeature*>(cast.At(i));
        if (feature->IsVisible())
            feature->Draw(clip);
    }
}

void kelPlane::FillRect(const Rect& area)
{
    FillArea(area, PackColourRGBA(fillColour));
}

void kelPlane::FillArea(const Rect& area, uint32_t colour)
{
    // The right and bottom of a Rect are exclusive but those of DrawRect inclusive, hence the - 1:
    // a width of 640 is drawn as columns 0 to 639.
    const Rect inside = Intersection(area, {0, 0, GetWidth(), GetHeight()});
    if (!inside.IsEmpty())
        DrawRect(inside.left, inside.top, inside.right - 1, inside.bottom - 1, colour,
                 kDrawTranslucent);
}

void kelPlane::DrawHLine(int32_t x1, int32_t x2, int32_t y, uint32_t colour, int32_t mode)
{
    if (FrameBuffer* screen = kelScreen())
        screen->DrawHLine(x1 + left, x2 + left, y + top, colour, mode);
}

void kelPlane::DrawVLine(int32_t x, int32_t y1, int32_t y2, uint32_t colour, int32_t mode)
{
    if (FrameBuffer* screen = kelScreen())
        screen->DrawVLine(x + left, y1 + top, y2 + top, colour, mode);
}

void kelPlane::DrawRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour,
                        int32_t mode)
{
    if (FrameBuffer* screen = kelScreen())
        screen->FillRect(x1 + left, y1 + top, x2 + left, y2 + top, colour, mode);
}

void kelPlane::ApplyGamma(double gamma)
{
    // The background is not in the cast, so the loop below would miss it.
    if (background)
        background->ApplyGamma(gamma);
    for (int32_t i = 0; kelObject* member = cast.At(i); ++i)
        if (auto* view = dynamic_cast<kelView*>(member))
            view->ApplyGamma(gamma);
}
