/*
 * Ends any on-line session, shows the closing picture and leaves the timing to its script. Every
 * event is claimed here.
 */
#include "casino/lobby/RoomEnd.h"

#include "casino/lobby/RoomEndScript.h"
#include "casino/online/ORVO.h"
#include "engine/kel/kelEvent.h"

RoomEnd::RoomEnd()
{
    delete TheORVOCore;
    TheORVOCore = nullptr;
    SetPic(kPicture);
}

void RoomEnd::Init()
{
    kelRoom::Init();
    SetScript(new RoomEndScript);
}

int32_t RoomEnd::HandleEvent(kelEvent& event)
{
    // Cuts the script's current wait to nothing, so its next state follows at once.
    if ((event.type == kelEvent::kButtonDown || event.type == kelEvent::kCharacter) && GetScript())
        GetScript()->SetTicks(0);
    event.claimed = 1;
    return 1;
}
