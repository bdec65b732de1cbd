/*
 * Lights a map region and records its press in two statics shared by the region buttons, which
 * MapOnmeView reads and clears on release. Showing a button lights its region's legend entries,
 * and hiding it puts the legend out.
 */
#include "casino/lobby/MapButton.h"

#include "casino/lobby/Map.h"

namespace
{
// By region, in the order of the map's regions.
constexpr int32_t kHighlightViews[Map::kRegions] = {1241, 1238, 1237, 1236, 1235,
                                                    1234, 1233, 1240, 1239};
} // namespace

bool MapButton::HeldDown = false;
MapButton* MapButton::LastPressed = nullptr;

MapButton::MapButton(Map* map, int32_t region) : map(map), region(region)
{
    SetView(kHighlightViews[region]);
}

MapButton::~MapButton()
{
    if (LastPressed == this)
        LastPressed = nullptr;
}

int32_t MapButton::HandleEvent(kelEvent& event)
{
    const int32_t claimed = kelButton::HandleEvent(event);
    if (IsTracking())
        HeldDown = true;
    return claimed;
}

void MapButton::UpdateLook()
{
    kelButton::UpdateLook();
    if (GetLook() == kLookPressed)
        LastPressed = this;
}

void MapButton::Show()
{
    kelButton::Show();
    map->HighlightLegend(region);
}

void MapButton::Hide()
{
    // Overlays hide their buttons on each event off their region, so without this test a hidden
    // button would put out the legend another has lit.
    if (!IsVisible())
        return;
    SetScript(nullptr);
    kelButton::Hide();
    map->UnlightLegend();
}
