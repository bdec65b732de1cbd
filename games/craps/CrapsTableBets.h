#pragma once

#include "games/craps/CrapsRules.h"

#include <array>
#include <cstdint>

// Which seats hold an open bet of each kind: what the roll tests and the stickman read of the
// table, gathered once a roll from the 84 areas.
class CrapsTableBets
{
public:
    void Clear() { seats.fill(0); }
    // Out-of-range kinds and seats are ignored.
    void Add(int32_t kind, int32_t seat);
    bool Any(int32_t kind) const;
    // The number of seats holding a bet of the kind.
    int32_t CountBettors(int32_t kind) const;

private:
    // A bit a seat.
    std::array<uint8_t, CrapsRules::kKindCount> seats{};
};
