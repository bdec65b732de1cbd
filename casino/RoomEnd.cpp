/*
 * Drops the on-line session on construction; Init then asks the game to quit.
 */
#include "casino/RoomEnd.h"

#include "engine/kel/kelGame.h"
#include "online/ORVO.h"

RoomEnd::RoomEnd()
{
    delete TheORVOCore;
    TheORVOCore = nullptr;
}

void RoomEnd::Init()
{
    kelRoom::Init();
    TheGame->ConfirmQuit(1);
}
