#pragma once

#include "games/poker/table/HandValue.h"

#include <cstdint>
#include <vector>

// How a poker hand's stakes are divided at its end. Each level of the stakes is contested by the
// live hands that put in at least that much, and the best of them share it, an odd dollar to the
// first of them in the order given (the seats from the dealer's left); what folded stakes hold
// above every live hand's goes with the top level.
class PotShares
{
public:
    struct Stake
    {
        int64_t dollars = 0;
        bool live = false; // still in the hand; a folded or departed stake only feeds the pots
        HandValue value;
    };

    // What each stake takes back, in the order given; `high` when the greater hand wins.
    static std::vector<int64_t> Divide(const std::vector<Stake>& stakes, bool high);
};
