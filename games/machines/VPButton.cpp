/*
 * A press plays a click and passes the button's id to the machine, while enabling or disabling the
 * button does the same to its menu item. That id also indexes `kButtonItems`, so it must stay
 * within that table.
 */
#include "games/machines/VPButton.h"

#include "casino/room/CasinoMenu.h"
#include "engine/kel/kelSound.h"
#include "games/machines/VPMachine.h"
#include "games/machines/VPokerRoom.h"

namespace
{
constexpr int32_t kClickSound = 100004;

CasinoMenu* MenuBar()
{
    return TheVPokerRoom ? TheVPokerRoom->GetMenuBar() : nullptr;
}
} // namespace

void VPButton::DoAction(int32_t)
{
    // Without a room or sound the click is skipped, but the machine still acts.
    if (kelSound* sound = TheVPokerRoom ? TheVPokerRoom->GetSecondRoomSound() : nullptr)
        sound->Play(kClickSound);
    machine->DoButton(id);
}

void VPButton::Enable()
{
    kelButton::Enable();
    if (CasinoMenu* bar = MenuBar())
        bar->EnableItem(VPMachine::kButtonItems[static_cast<size_t>(id)]);
}

void VPButton::Disable()
{
    kelButton::Disable();
    if (CasinoMenu* bar = MenuBar())
        bar->DisableItem(VPMachine::kButtonItems[static_cast<size_t>(id)]);
}
