/*
 * Passes a press to the machine by button index and mirrors the button's enabled state in the
 * menu.
 */
#include "games/machines/SlotsButton.h"

#include "casino/room/CasinoMenu.h"
#include "games/machines/SlotMachine.h"
#include "games/machines/SlotsRoom.h"

void SlotsButton::DoAction(int32_t)
{
    machine->DoButton(index);
}

void SlotsButton::Enable()
{
    kelButton::Enable();
    // The same index picks button and menu item, so both orders must agree.
    if (CasinoMenu* bar = TheSlotsRoom ? TheSlotsRoom->GetMenuBar() : nullptr)
        bar->EnableItem(SlotMachine::kButtonItems[index]);
}

void SlotsButton::Disable()
{
    kelButton::Disable();
    if (CasinoMenu* bar = TheSlotsRoom ? TheSlotsRoom->GetMenuBar() : nullptr)
        bar->DisableItem(SlotMachine::kButtonItems[index]);
}
