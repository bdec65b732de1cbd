#pragma once

#include "engine/kel/kelList.h"

#include <cstdint>

// The cards in front of one seat, in the order they were dealt; the hand never owns them.
// Each card game derives its own hand.
class Hand : public kelList
{
public:
    void SetSeat(int32_t newSeat) { seat = newSeat; }
    int32_t GetSeat() const { return seat; }
    void SetX(int32_t newX) { x = newX; }
    int32_t GetX() const { return x; }
    void SetY(int32_t newY) { y = newY; }
    int32_t GetY() const { return y; }
    // Its meaning is the game's.
    void SetFlag(int32_t newFlag) { flag = newFlag; }
    int32_t GetFlag() const { return flag; }

    // The drawing priority of the next card dealt to the hand, above every card it holds.
    int32_t NextCardPriority() const { return Count() + kFirstCardPriority; }

private:
    static constexpr int32_t kFirstCardPriority = 5;

    int32_t x = 0;
    int32_t y = 0;
    int32_t flag = 0;
    int32_t seat = 0;
};
