#pragma once

// What the tests of an on-line blackjack table hand the adapter: card bytes as the server
// writes them and play records naming seats.

#include "games/blackjack/BjPlayRecord.h"

#include <cstdint>
#include <initializer_list>

namespace bj_wire
{
// Rank less one in the low bits, suit + 1 in the high ones.
constexpr uint8_t Card(int32_t rankLessOne, int32_t suit = 0)
{
    return static_cast<uint8_t>((suit + 1) << 4 | rankLessOne);
}

inline BjPlayRecord PlayNaming(uint32_t subKind, int32_t value,
                               std::initializer_list<int32_t> seats)
{
    BjPlayRecord play;
    play.subKind = subKind;
    play.value = value;
    for (int32_t seat : seats)
        play.named[seat] = 1;
    return play;
}
} // namespace bj_wire
