#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class Map;

// The lit look of a map region, shown while the region is pointed at. The region's overlay
// decides what a click does; the button only tracks the press.
class MapButton : public kelButton
{
public:
    MapButton(Map* map, int32_t region);
    ~MapButton() override;

    int32_t HandleEvent(kelEvent& event) override;
    void UpdateLook() override;
    void Show() override;
    void Hide() override;

    int32_t GetRegion() const { return region; }

    // A region button is held down; the one pressed last, if it is still wanted.
    static bool HeldDown;
    static MapButton* LastPressed;

private:
    Map* map;
    int32_t region;
};
