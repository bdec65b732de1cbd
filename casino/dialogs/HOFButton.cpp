/*
 * Opens the current room's hall of fame, if there is a room.
 */
#include "casino/dialogs/HOFButton.h"

#include "casino/room/CasinoRoom.h"

void HOFButton::DoAction(int32_t)
{
    if (CasinoRoom* room = CasinoRoom::Current())
        room->ShowHallOfFame();
}
