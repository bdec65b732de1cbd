/*
 * Supplies the stud code's random numbers from a replaceable source shared by the whole program.
 */
#include "games/poker/drawstud/computer/StudDraws.h"

#include "engine/platform/Random.h"

#include <limits>

namespace
{
StudDraws::DrawFunction activeDraw = nullptr;
}

void StudDraws::UseDraw(DrawFunction draw)
{
    // Passing null returns to RandomBelow.
    activeDraw = draw;
}

int32_t StudDraws::Below(int64_t n)
{
    // Returning early leaves the source untouched, so a script needs no entry for an empty range.
    if (n <= 0)
        return 0;
    // Capped so the result fits int32_t: a bound of 3000000000 draws below 2147483647.
    const auto bound = static_cast<uint32_t>(
        n > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : n);
    return static_cast<int32_t>(activeDraw ? activeDraw(bound) : RandomBelow(bound));
}
