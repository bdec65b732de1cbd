/*
 * Fills the casino's shared registries for one room number; the hook tests ThePaigow first, so it
 * answers false while there is no table.
 */
#include "games/paigow/RegisterPaigow.h"

#include "casino/online/RoomORVO.h"
#include "casino/room/Game.h"
#include "casino/room/TableHooks.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowORVO.h"
#include "games/paigow/PaigowRoom.h"

void RegisterPaigow()
{
    Game::RegisterRoom(PaigowRoom::kRoomNumber, []() -> kelRoom* { return new PaigowRoom; });
    RegisterGameAdapter(PaigowRoom::kRoomNumber, &PaigowORVO::Make);
    TheTableHooks.paigowHumanSetting = []() { return ThePaigow && ThePaigow->IsHumanTurn(); };
}
