/*
 * Registers each machine room under its number with a factory, so no room is built until one runs.
 */
#include "games/machines/RegisterMachines.h"

#include "casino/room/Game.h"
#include "games/machines/SlotsRoom.h"
#include "games/machines/VPokerRoom.h"

void RegisterMachines()
{
    Game::RegisterRoom(SlotsRoom::kRoomNumber, []() -> kelRoom* { return new SlotsRoom; });
    Game::RegisterRoom(VPokerRoom::kRoomNumber, []() -> kelRoom* { return new VPokerRoom; });
}
