/*
 * Asks the current casino room, if there is one, for the hall of fame.
 */
#include "casino/HOFButton.h"

#include "casino/CasinoRoom.h"

void HOFButton::DoAction(int32_t)
{
    if (CasinoRoom* room = CasinoRoom::Current())
        room->ShowHallOfFame();
}
