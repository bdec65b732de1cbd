#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

class kelView;

// Scrolls the credits up a pixel at a time, starting again from the bottom.
class RoomCreditsScript : public kelScript
{
public:
    static constexpr int32_t kSong = 102001;
    static constexpr int32_t kX = 340;
    static constexpr int32_t kStartY = 400;
    static constexpr int32_t kStepTicks = 4;

    explicit RoomCreditsScript(kelView* credits) : credits(credits) {}

    void ChangeState(int32_t newState) override;

private:
    kelView* credits;
    int32_t y = kStartY;
};
