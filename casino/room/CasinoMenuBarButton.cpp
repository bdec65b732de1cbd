/*
 * Both actions of the button end in the current room toggling its bar; with no current room they
 * do nothing.
 */
#include "casino/room/CasinoMenuBarButton.h"

#include "casino/room/CasinoRoom.h"

void CasinoMenuBarButton::DoAction(int32_t)
{
    if (CasinoRoom* room = CasinoRoom::Current())
        room->ToggleBar();
}

void CasinoMenuBarButton::DoAltAction()
{
    DoAction(0);
}
