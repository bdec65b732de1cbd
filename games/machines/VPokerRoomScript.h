#pragma once

#include "engine/kel/kelScript.h"

// The video poker room's script: set-up, insertion and the deal, idling between.
class VPokerRoomScript : public kelScript
{
public:
    static constexpr int32_t kSetUp = 0;
    static constexpr int32_t kIdle = 1;
    static constexpr int32_t kInsert = 2;
    static constexpr int32_t kAfterInsert = 3;
    static constexpr int32_t kReplace = 4;
    static constexpr int32_t kDeal = 5;

    void ChangeState(int32_t newState) override;

private:
    void GoTo(int32_t state);
    void SetUp();
};
