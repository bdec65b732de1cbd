#pragma once

#include "casino/BoardCharacter.h"

#include <cstdint>

// The character in a chair of the on-line poker table. It knows the chair it sits in, so a
// remark can weigh its own seat's money against the others'.
class WEXPokerCharacter : public BoardCharacter
{
public:
    WEXPokerCharacter(int32_t x, int32_t y) : BoardCharacter(x, y) {}

    void SetTableSeat(int32_t seat) { tableSeat = seat; }
    int32_t GetTableSeat() const { return tableSeat; }

private:
    int32_t tableSeat = 0;
};
