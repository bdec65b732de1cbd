/*
 * Registers two factories under the same room id, one for the craps room and one for its on-line
 * adapter.
 */
#include "games/craps/RegisterCraps.h"

#include "casino/online/RoomORVO.h"
#include "casino/room/Game.h"
#include "games/craps/CrapsORVO.h"
#include "games/craps/CrapsRoom.h"

void RegisterCraps()
{
    Game::RegisterRoom(Game::kCrapsRoom, []() -> kelRoom* { return new CrapsRoom; });
    RegisterGameAdapter(Game::kCrapsRoom, &CrapsORVO::Make);
}
