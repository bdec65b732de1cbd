/*
 * Reads the game's attitude within its limits, or 0 without a game.
 */
#include "casino/characters/Attitude.h"

#include "casino/room/Game.h"

#include <algorithm>

int32_t CurrentAttitude()
{
    const Game* game = TheCasinoGame();
    return game ? std::clamp(game->GetAttitude(), 0, kMostTalkative) : 0;
}
