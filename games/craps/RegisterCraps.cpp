#include "games/craps/RegisterCraps.h"

#include "casino/Game.h"
#include "games/craps/CrapsORVO.h"
#include "games/craps/CrapsRoom.h"
#include "online/RoomORVO.h"

void RegisterCraps()
{
    Game::RegisterRoom(Game::kCrapsRoom, []() -> kelRoom* { return new CrapsRoom; });
    RegisterGameAdapter(Game::kCrapsRoom, &CrapsORVO::Make);
}
