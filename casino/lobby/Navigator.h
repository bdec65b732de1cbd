#pragma once

#include "engine/kel/kelObject.h"

#include <cstdint>
#include <vector>

class CasinoRoom;
class HotSpot;
class Map;
class kelProp;
class kelView;

// The lobby's walk through the casino: the area shown, its hot spots and ambient props, and the
// map in the corner.
class Navigator : public kelObject
{
public:
    static constexpr int32_t kNoArea = 0;
    static constexpr int32_t kHotSpotPriority = 100;
    static constexpr int32_t kMapX = 413;
    static constexpr int32_t kMapY = 328;

    explicit Navigator(CasinoRoom* room);
    ~Navigator() override;

    // Doors and the lobby mark the area on the map; the map itself does not, and leaves the
    // current area as it is.
    void GoToArea(int32_t area, int32_t markOnMap);
    void EnterHotSpot(int32_t kind, int32_t a, int32_t b, int32_t c, int32_t d);
    void AnimateAmbient();

    // Kept for the whole run, so the lobby opens where it was left; the keno lounge sets it.
    static int32_t CurrentArea;

    Map* GetMap() const { return map; }
    const std::vector<HotSpot*>& GetHotSpots() const { return hotSpots; }
    const std::vector<kelProp*>& GetAmbientProps() const { return ambientProps; }
    int32_t GetHiddenClicks() const { return hiddenClicks; }
    kelProp* GetHiddenAnimation() const { return hiddenAnimation; }
    kelView* GetPrizePicture() const { return prizePicture; }
    kelView* GetPrizeLabel() const { return prizeLabel; }

private:
    void ClearArea();
    void BuildHotSpots(int32_t area);
    void BuildAmbientProps(int32_t firstView, int32_t count);
    void ShowGrandPrize();
    void EnterGame(int32_t game, int32_t b, int32_t c, int32_t d);
    void EnterPokerRoom(int32_t variant, int32_t stakes);
    void ClickHiddenSpot(int32_t a, int32_t clicksNeeded);

    CasinoRoom* room;
    int32_t hiddenClicks = 0;
    std::vector<HotSpot*> hotSpots;
    std::vector<kelProp*> ambientProps;
    Map* map = nullptr;
    kelView* prizePicture = nullptr;
    kelView* prizeLabel = nullptr;
    kelProp* hiddenAnimation = nullptr;
};
