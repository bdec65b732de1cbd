#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

// The poker room's outer loop: the table is built, then before every hand the deal dialog, the
// deal script and the hand's play script.
class RoomPokerScript : public kelScript
{
public:
    static constexpr int32_t kStart = 0;
    static constexpr int32_t kCreateTable = 1;
    static constexpr int32_t kBetweenHands = 2;
    static constexpr int32_t kPlayHand = 5;
    static constexpr int32_t kHandOver = 6;
    static constexpr int32_t kRebuildRoom = 7;

    void ChangeState(int32_t newState) override;
};
