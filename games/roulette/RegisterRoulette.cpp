/*
 * Ties the roulette room number to a factory for its room and to the maker of its on-line adapter.
 */
#include "games/roulette/RegisterRoulette.h"

#include "casino/online/RoomORVO.h"
#include "casino/room/Game.h"
#include "games/roulette/RouletteORVO.h"
#include "games/roulette/RouletteRoom.h"

void RegisterRoulette()
{
    Game::RegisterRoom(RouletteRoom::kRoomNumber, []() -> kelRoom* { return new RouletteRoom; });
    RegisterGameAdapter(RouletteRoom::kRoomNumber, &RouletteORVO::Make);
}
