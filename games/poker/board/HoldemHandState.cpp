/*
 * Builds the shared hand record on first use and returns it.
 */
#include "games/poker/board/HoldemHandState.h"

HoldemHandState& HoldemHandState::Get()
{
    static HoldemHandState state;
    return state;
}
