/*
 * Loads a picture and shows one cel of it at an origin. Init fetches the picture and brings loop
 * and cel into its range; until then SetView, SetLoop and SetCel merely store their values. MoveTo
 * turns the origin and the cel's offset into the rect, and keeps a copy in `placed`, which
 * repainting, drawing and pixel hits use.
 */
#include "engine/kel/kelView.h"

#include "engine/kel/kelHost.h"
#include "engine/kel/kelPlane.h"
#include "engine/platform/FrameBuffer.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/TSprite.h"
#include "engine/platform/VApplication.h"

#include <algorithm>

namespace
{
constexpr uint8_t kOpaqueAlpha = 255;
} // namespace

kelView::kelView()
    : resourceManager(TheApplication ? TheApplication->GetResourceManager() : nullptr)
{
}

kelView::~kelView()
{
    ReleasePicture();
}

void kelView::ReleasePicture()
{
    if (picture && resourceManager)
        resourceManager->Release(picture);
    picture = nullptr;
}

// Gives 0 without a picture or for a loop outside it, so HasCel is enough of a test before the
// picture is asked about the current cel.
int32_t kelView::CelCount(int32_t ofLoop) const
{
    if (!picture || ofLoop < 0 || ofLoop >= picture->GetLoopCount())
        return 0;
    return picture->GetCelCount(ofLoop);
}

bool kelView::HasCel() const
{
    return cel >= 0 && cel < CelCount(loop);
}

int32_t kelView::CelWidth() const
{
    return HasCel() ? picture->GetCelWidth(loop, cel) : 0;
}

int32_t kelView::CelHeight() const
{
    return HasCel() ? picture->GetCelHeight(loop, cel) : 0;
}

int32_t kelView::GetCelOffsetX() const
{
    return HasCel() ? picture->GetCelOffsetX(loop, cel) : 0;
}

int32_t kelView::GetCelOffsetY() const
{
    return HasCel() ? picture->GetCelOffsetY(loop, cel) : 0;
}

void kelView::RepaintPlaced()
{
    if (plane)
        plane->InvalidateRect(placed);
}

void kelView::Init()
{
    kelFeature::Init();
    ReleasePicture();
    // For view 0 the old picture is already released, but `placed` keeps its rect, so SetView can
    // still repaint where it was.
    if (view == 0 || !resourceManager)
        return;
    picture = static_cast<TSprite*>(resourceManager->Get(kResourceTex, view));
    if (picture)
        lastLoop = std::max(0, picture->GetLoopCount() - 1);
    // Loop comes before cel, whose limit depends on it: loop 5 and cel 9 in a picture of 3 loops,
    // the last with 4 cels, become loop 2 and cel 3.
    loop = std::clamp(loop, 0, lastLoop);
    // The last cel is that of the loop the view shows, whichever it is.
    lastCel = std::max(0, CelCount(loop) - 1);
    cel = std::clamp(cel, 0, lastCel);
    RepaintPlaced();
    // The new cel may differ in size and offset, so the rect is worked out again from the
    // unchanged origin.
    MoveTo(GetX(), GetY());
    RepaintPlaced();
}

void kelView::InitAt(int32_t newView, int32_t x, int32_t y, int32_t newPriority)
{
    SetView(newView);
    kelFeature::InitAt(x, y, newPriority);
}

void kelView::SetView(int32_t newView)
{
    if (newView == view)
        return;
    view = newView;
    if (!initialised)
        return;
    RepaintPlaced();
    Init();
    if (!hidden)
        RepaintPlaced();
}

void kelView::SetLoop(int32_t newLoop)
{
    if (!initialised)
    {
        loop = newLoop;
        return;
    }
    newLoop = std::clamp(newLoop, 0, lastLoop);
    if (newLoop != loop)
        RepaintPlaced();
    loop = newLoop;
    lastCel = std::max(0, CelCount(loop) - 1);
}

void kelView::SetCel(int32_t newCel)
{
    if (!initialised)
    {
        cel = newCel;
        return;
    }
    newCel = std::clamp(newCel, 0, lastCel);
    if (newCel == cel)
        return;
    cel = newCel;
    // Cels of one loop can differ in size and offset too, and MoveTo also repaints the old and new
    // places.
    MoveTo(GetX(), GetY());
}

void kelView::MoveTo(int32_t x, int32_t y)
{
    const bool drawn = initialised && !hidden;
    if (drawn)
        RepaintPlaced();
    // The origin is kept apart from the rect. With origin 100 and offset -8 the rect starts at 92
    // while GetX still gives 100, so placing the view again at its own position does not add the
    // offset twice.
    originX = x;
    originY = y;
    if (picture)
    {
        SetSize(CelWidth(), CelHeight());
        kelFeature::MoveTo(x + GetCelOffsetX(), y + GetCelOffsetY());
    }
    else
        kelFeature::MoveTo(x, y);
    placed = rect;
    if (drawn)
        RepaintPlaced();
}

void kelView::Hide()
{
    if (hidden)
        return;
    hidden = true;
    if (initialised)
        RepaintPlaced();
}

void kelView::Show()
{
    if (!hidden)
        return;
    hidden = false;
    if (initialised)
        RepaintPlaced();
}

void kelView::SetAlpha(uint8_t newAlpha)
{
    alpha = newAlpha;
    if (initialised && !hidden)
        RepaintPlaced();
}

void kelView::ApplyGamma(double gamma)
{
    if (picture)
        picture->ApplyGamma(gamma);
    if (initialised)
        RepaintPlaced();
}

int32_t kelView::ContainsPoint(int32_t x, int32_t y)
{
    if (!kelFeature::ContainsPoint(x, y))
        return 0;
    // The rect has already been hit. With pixel hits on, the point is made relative to the cel: x
    // 110 with the rect at 92 tests column 18.
    if (HasCel() && pixelHit)
        return picture->IsPixelSolid(loop, cel, x - placed.left, y - placed.top);
    return 1;
}

void kelView::Draw(const Rect& clip)
{
    const Rect area = Intersection(clip, placed);
    if (!HasCel() || !plane || hidden || area.IsEmpty())
        return;
    // The visible part is expressed once in the cel and once on the screen. With the rect at 92,
    // the clip at 100 and the plane at 20, drawing starts from column 8 of the cel at screen x
    // 120.
    const Rect source = area.Offset(-placed.left, -placed.top);
    const Rect destination = area.Offset(plane->GetLeft(), plane->GetTop());
    FrameBuffer* screen = kelScreen();
    if (!screen)
        return;
    CurrentDrawAlpha = alpha;
    if (alpha != 0)
        picture->DrawCel(loop, cel, *screen, destination, source);
    // The draw alpha is shared with other drawing, so it goes back to opaque here.
    CurrentDrawAlpha = kOpaqueAlpha;
}

// The top byte of the colour is its alpha, and a partly translucent pixel does not count as
// opaque. Callers make sure the cel exists first.
bool kelView::IsOpaque(int32_t x, int32_t y) const
{
    uint32_t colour = 0;
    int32_t runType = 0;
    picture->GetPixel(loop, cel, x, y, &colour, &runType);
    return (colour >> 24) == kOpaqueAlpha;
}

void kelView::FindOpaqueMargins(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom)
{
    const int32_t width = GetWidth();
    const int32_t height = GetHeight();
    // The margins start at the full size and shrink with each opaque pixel, so a cel without one
    // keeps the full width and height on every side.
    left = width;
    top = height;
    right = width;
    bottom = height;
    if (!HasCel())
        return;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            if (IsOpaque(x, y))
            {
                top = std::min(top, y);
                left = std::min(left, x);
                bottom = std::min(bottom, height - 1 - y);
                right = std::min(right, width - 1 - x);
            }
}

void kelView::GetOpaqueBox(Rect& box)
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    FindOpaqueMargins(left, top, right, bottom);
    // Right and bottom lie one past the last opaque pixel: in a cel 20 wide with opaque columns 3
    // to 15 the margins are 3 and 4, and the box runs from 3 to 16.
    box = {left, top, GetWidth() - right, GetHeight() - bottom};
}
