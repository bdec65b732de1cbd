#pragma once

#include "engine/kel/kelView.h"

#include <cstdint>

class Map;
class MapButton;

// A map region's invisible hit area, hit by its pixels; it lights the region's button while
// pointed at and chooses the region when a press on it is released on it.
class MapOnmeView : public kelView
{
public:
    static constexpr int32_t kRegionShapesView = 1242;

    MapOnmeView(Map* map, int32_t region);
    ~MapOnmeView() override;

    void Init() override;
    int32_t HandleEvent(kelEvent& event) override;
    void SetPriority(int32_t newPriority) override;
    void MoveTo(int32_t x, int32_t y) override;
    void Show() override;
    void Hide() override;

    MapButton* GetButton() const { return button; }
    int32_t GetRegion() const { return region; }

private:
    Map* map;
    int32_t region;
    MapButton* button = nullptr;
};
