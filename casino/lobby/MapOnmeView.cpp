/*
 * Watches one map region through an invisible shape, shows the region's button while the pointer
 * is there, and turns a press and release on the same region into Map::SelectRegion. It owns the
 * button and moves it along with itself, and relies on MapButton's statics to know whose press is
 * under way.
 */
#include "casino/lobby/MapOnmeView.h"

#include "casino/lobby/Map.h"
#include "casino/lobby/MapButton.h"
#include "engine/kel/kelEvent.h"

#include <utility>

namespace
{
// The lit region sits just under its hit area, so the hit area sees every event first.
constexpr int32_t kButtonBelow = 10;
} // namespace

MapOnmeView::MapOnmeView(Map* map, int32_t region) : map(map), region(region)
{
    SetView(kRegionShapesView);
    SetAlpha(0);
    SetPixelHit(true);
    button = new MapButton(map, region);
}

MapOnmeView::~MapOnmeView()
{
    delete std::exchange(button, nullptr);
}

void MapOnmeView::Init()
{
    kelView::Init();
    SetCel(region);
    button->SetPixelHit(true);
    button->InitButton(0, 0);
    button->Hide();
}

void MapOnmeView::SetPriority(int32_t newPriority)
{
    kelView::SetPriority(newPriority);
    button->SetPriority(newPriority - kButtonBelow);
}

void MapOnmeView::MoveTo(int32_t x, int32_t y)
{
    kelView::MoveTo(x, y);
    button->MoveTo(x, y);
}

// The button shows only while pointed at.
void MapOnmeView::Show()
{
    kelView::Show();
}

void MapOnmeView::Hide()
{
    kelView::Hide();
    button->Hide();
}

int32_t MapOnmeView::HandleEvent(kelEvent& event)
{
    if (!IsVisible())
        return 0;
    const bool onRegion = ContainsEvent(event) != 0;
    // While a press is held, a region lights only if its own button is tracking that press, so
    // dragging across the map lights no others.
    if (onRegion && (!MapButton::HeldDown || button->IsTracking()))
        button->Show();
    else
        button->Hide();
    if (event.type != kelEvent::kButtonUp)
        return event.claimed;
    if (onRegion && MapButton::LastPressed == button)
    {
        // The press is forgotten before the map acts on it, so it cannot count twice.
        MapButton::LastPressed = nullptr;
        MapButton::HeldDown = false;
        event.claimed = 1;
        map->SelectRegion(region);
        return 1;
    }
    // A release off the region cancels its press without choosing anything.
    if (MapButton::LastPressed == button)
        MapButton::LastPressed = nullptr;
    MapButton::HeldDown = false;
    return event.claimed;
}
