#pragma once

#include "engine/kel/kelView.h"

#include <cstdint>
#include <vector>

class MapOnmeView;
class Navigator;

// The casino map in the lobby's corner: one region for each part of the casino, the region the
// player is in marked, and a legend that lights the games of the region pointed at.
class Map : public kelView
{
public:
    static constexpr int32_t kRegions = 9;
    static constexpr int32_t kLegendEntries = 10;
    // The legend entry that lights when the region pointed at is the marked one.
    static constexpr int32_t kHereEntry = 9;

    explicit Map(Navigator* navigator);
    ~Map() override;

    int32_t HandleEvent(kelEvent& event) override;
    void SetPriority(int32_t newPriority) override;
    void MoveTo(int32_t x, int32_t y) override;
    void Show() override;
    void Hide() override;

    // Marks the region of a lobby area; other numbers change nothing.
    void ShowArea(int32_t area);
    void SelectRegion(int32_t region);
    void HighlightLegend(int32_t region);
    void UnlightLegend();

    // The region of a lobby area, or -1.
    static int32_t RegionOfArea(int32_t area);
    static int32_t AreaOfRegion(int32_t region);

    kelView* GetMarker() const { return marker; }
    const std::vector<MapOnmeView*>& GetOverlays() const { return overlays; }
    const std::vector<kelView*>& GetLegend() const { return legend; }

private:
    Navigator* navigator;
    kelView* marker = nullptr;
    kelView* frame = nullptr;
    std::vector<MapOnmeView*> overlays;
    std::vector<kelView*> legend;
};
