/*
 * Clamps each range at 0, then draws from the installed function, or from the engine's generator
 * while none is set.
 */
#include "games/poker/board/BoardDraw.h"

#include "engine/platform/Random.h"

namespace
{
BoardDraw::Function active = nullptr;
}

void BoardDraw::Use(Function function)
{
    active = function;
}

int32_t BoardDraw::Below(int32_t n)
{
    const uint32_t range = n > 0 ? static_cast<uint32_t>(n) : 0;
    if (active)
        return static_cast<int32_t>(active(range));
    return static_cast<int32_t>(RandomBelow(range));
}
