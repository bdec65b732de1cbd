/*
 * Draws the casino map as one view with several separate parts, which it owns and shows, hides,
 * moves and reprioritises together with itself. Region numbers tie the parts to each other, from
 * the overlays' shapes and the marker's cel to the table of areas. An overlay reports a chosen
 * region to SelectRegion, its button lights and unlights the legend, and the navigator calls
 * ShowArea to mark where the player has gone.
 */
#include "casino/lobby/Map.h"

#include "casino/lobby/MapButton.h"
#include "casino/lobby/MapOnmeView.h"
#include "casino/lobby/Navigator.h"
#include "casino/room/Game.h"
#include "engine/kel/kelEvent.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace
{
constexpr int32_t kMapView = 1216;
constexpr int32_t kMarkerView = 1244;
constexpr int32_t kFrameView = 1232;
constexpr int32_t kMapPriority = 500;

constexpr int32_t kKenoRoom = 2;

// By region: the lobby area it shows (0 for the keno lounge, which is a room of its own) and
// the legend entries of the games found there.
struct Region
{
    int32_t area;
    std::initializer_list<int32_t> legend;
};
// Row order is the region number, which is also the cel of the marker and of the region shapes, so
// rows cannot be reordered alone. Legend numbers index kLegendViews: {1, 6, 8} is craps, roulette
// and video poker.
constexpr std::array<Region, Map::kRegions> kRegionTable = {{
    {0, {3}},
    {1202, {2}},
    {1229, {5}},
    {1201, {7, 8}},
    {1205, {1, 6, 8}},
    {1206, {1, 6, 8}},
    {1207, {0, 4, 8}},
    {1204, {0, 1, 4, 6, 7, 8}},
    {1203, {}},
}};

// Blackjack, craps, grand-prize slots, keno, pai gow poker, poker, roulette, slot machines,
// video poker, and "you are here".
constexpr std::array<int32_t, Map::kLegendEntries> kLegendViews = {1217, 1218, 1225, 1219, 1220,
                                                                   1221, 1222, 1223, 1224, 1245};

constexpr int32_t kFrameDeltaX = 94;
constexpr int32_t kFrameDeltaY = 13;
constexpr int32_t kLegendDeltaX = 6;
constexpr int32_t kLegendDeltaY = 15;
constexpr int32_t kLegendSpacing = 11;
constexpr int32_t kHereDeltaX = 16;
constexpr int32_t kHereDeltaY = 117;

// These are added to the map's own priority: at 500 the frame gets 505, the marker 510, the legend
// 515 and the overlays 550, with their buttons at 540.
constexpr int32_t kFrameAbove = 5;
constexpr int32_t kMarkerAbove = 10;
constexpr int32_t kLegendAbove = 15;
constexpr int32_t kOverlaysAbove = 50;

bool Lists(const Region& region, int32_t entry)
{
    for (int32_t listed : region.legend)
        if (listed == entry)
            return true;
    return false;
}
} // namespace

Map::Map(Navigator* navigator) : navigator(navigator)
{
    SetView(kMapView);
    frame = new kelView;
    frame->SetView(kFrameView);
    frame->Init();
    frame->Show();
    for (int32_t region = 0; region < kRegions; ++region)
        overlays.push_back(new MapOnmeView(this, region));
    for (int32_t view : kLegendViews)
    {
        auto* entry = new kelView;
        entry->SetView(view);
        entry->Init();
        legend.push_back(entry);
    }
    marker = new kelView;
    marker->SetView(kMarkerView);
    Init();
    marker->Init();
    for (MapOnmeView* overlay : overlays)
        overlay->Init();
    // This has to wait until the parts exist, because it and MoveTo reach into all of them without
    // checking for null.
    SetPriority(kMapPriority);
    MoveTo(Navigator::kMapX, Navigator::kMapY);
}

Map::~Map()
{
    for (MapOnmeView* overlay : overlays)
        delete overlay;
    for (kelView* entry : legend)
        delete entry;
    delete std::exchange(marker, nullptr);
    delete std::exchange(frame, nullptr);
}

int32_t Map::HandleEvent(kelEvent& event)
{
    // A claimed event makes a HotSpot that receives it afterwards drop its hover and ignore the
    // click, so the map shields the spots behind it.
    if (IsVisible() && !event.claimed && ContainsEvent(event))
        event.claimed = 1;
    return event.claimed;
}

void Map::SetPriority(int32_t newPriority)
{
    kelView::SetPriority(newPriority);
    frame->SetPriority(newPriority + kFrameAbove);
    marker->SetPriority(newPriority + kMarkerAbove);
    for (kelView* entry : legend)
        entry->SetPriority(newPriority + kLegendAbove);
    for (MapOnmeView* overlay : overlays)
        overlay->SetPriority(newPriority + kOverlaysAbove);
}

void Map::MoveTo(int32_t x, int32_t y)
{
    kelView::MoveTo(x, y);
    frame->MoveTo(x + kFrameDeltaX, y + kFrameDeltaY);
    marker->MoveTo(x + kFrameDeltaX, y + kFrameDeltaY);
    for (MapOnmeView* overlay : overlays)
        overlay->MoveTo(x + kFrameDeltaX, y + kFrameDeltaY);
    // The game entries form a column 11 pixels apart, so entry 3 sits 48 below the map's top; the
    // "you are here" entry has its own place.
    for (int32_t entry = 0; entry < kHereEntry; ++entry)
        legend[entry]->MoveTo(x + kLegendDeltaX, y + kLegendDeltaY + kLegendSpacing * entry);
    legend[kHereEntry]->MoveTo(x + kHereDeltaX, y + kHereDeltaY);
}

void Map::Show()
{
    kelView::Show();
    frame->Show();
    marker->Show();
    for (MapOnmeView* overlay : overlays)
        overlay->Show();
    for (kelView* entry : legend)
        entry->Show();
}

void Map::Hide()
{
    kelView::Hide();
    frame->Hide();
    marker->Hide();
    for (MapOnmeView* overlay : overlays)
        overlay->Hide();
    for (kelView* entry : legend)
        entry->Hide();
}

int32_t Map::RegionOfArea(int32_t area)
{
    // The test against 0 keeps a request for area 0 from matching the keno region, which has no
    // lobby area.
    for (int32_t region = 0; region < kRegions; ++region)
        if (kRegionTable[region].area == area && area != 0)
            return region;
    return -1;
}

int32_t Map::AreaOfRegion(int32_t region)
{
    return region >= 0 && region < kRegions ? kRegionTable[region].area : 0;
}

void Map::ShowArea(int32_t area)
{
    if (const int32_t region = RegionOfArea(area); region >= 0)
        marker->SetCel(region);
}

void Map::SelectRegion(int32_t region)
{
    // Keno is a room and not a lobby area, so the marker stays where it was.
    if (region == 0)
        return TheCasinoGame()->RequestRoom(kKenoRoom);
    if (region < 0 || region >= kRegions)
        return;
    // Passing 0 lets GoToArea return early if the area is already shown, and leaves the marker to
    // be set here.
    navigator->GoToArea(kRegionTable[region].area, 0);
    marker->SetCel(region);
}

void Map::HighlightLegend(int32_t region)
{
    if (region < 0 || region >= kRegions)
        return;
    for (int32_t entry = 0; entry < kHereEntry; ++entry)
        legend[entry]->SetCel(Lists(kRegionTable[region], entry) ? 1 : 0);
    // The marker's cel doubles as the record of which region the player is in.
    legend[kHereEntry]->SetCel(marker->GetCel() == region ? 1 : 0);
}

void Map::UnlightLegend()
{
    for (kelView* entry : legend)
        entry->SetCel(0);
}
