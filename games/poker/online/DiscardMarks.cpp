/*
 * Tracks which card buttons are marked for discard, with a running count held against the turn's
 * maximum.
 */
#include "games/poker/online/DiscardMarks.h"

#include <algorithm>

void DiscardMarks::Reset(int32_t maximumDiscards)
{
    flags.fill(0);
    maximum = maximumDiscards;
    count = 0;
}

bool DiscardMarks::Toggle(int32_t button)
{
    if (button < 0 || button >= kCards)
        return false;
    // Unmarking is tested before either limit, so a marked card can be taken back even when no
    // further one may be marked.
    if (flags[button])
    {
        flags[button] = 0;
        --count;
        return true;
    }
    if (std::count(flags.begin(), flags.end(), 1) >= kMostMarked)
        return false;
    if (count < maximum)
    {
        flags[button] = 1;
        ++count;
    }
    return true;
}

std::array<bool, DiscardMarks::kCards> DiscardMarks::ByCard() const
{
    std::array<bool, kCards> marked{};
    for (int32_t button = 0; button < kCards; ++button)
        marked[kCards - 1 - button] = flags[button] != 0;
    return marked;
}
