#pragma once

#include "engine/kel/kelRoom.h"

#include <cstdint>

class kelView;

// The credits, scrolling to music until a click or a key goes back to the lobby.
class RoomCredits : public kelRoom
{
public:
    static constexpr int32_t kPicture = 1260;
    static constexpr int32_t kCreditsView = 1258;
    static constexpr int32_t kFrameView = 1259;
    static constexpr int32_t kThirdView = 1261;

    RoomCredits();
    ~RoomCredits() override;

    void Init() override;
    int32_t HandleEvent(kelEvent& event) override;

    static RoomCredits* Current;

    kelView* GetCredits() const { return credits; }

private:
    kelView* credits = nullptr;
    kelView* frame = nullptr;
    kelView* third = nullptr;
};
