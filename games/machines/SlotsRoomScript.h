#pragma once

#include "engine/kel/kelScript.h"

class Slots;

// The slots room's script: insert, spin, pay, cash out and the grand prize, idling between.
class SlotsRoomScript : public kelScript
{
public:
    static constexpr int32_t kSetUp = 0;
    static constexpr int32_t kIdle = 1;
    static constexpr int32_t kInsert = 2;
    static constexpr int32_t kAfterInsert = 3;
    static constexpr int32_t kSpin = 4;
    static constexpr int32_t kPay = 5;
    static constexpr int32_t kCashOut = 6;
    static constexpr int32_t kGrandPrize = 7;

    void ChangeState(int32_t newState) override;

private:
    void BackToIdle();
    void SetUp(Slots* slots);
};
