/*
 * Turns a click on the arm into a spin, with its animation and sound; other events go on to
 * kelProp.
 */
#include "games/machines/SlotsArm.h"

#include "engine/kel/kelEndLoop.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelSound.h"
#include "games/machines/SlotMachine.h"
#include "games/machines/SlotsRoom.h"

int32_t SlotsArm::HandleEvent(kelEvent& event)
{
    if (event.claimed || event.type != kelEvent::kButtonDown || !machine->IsSpinEnabled() ||
        !ContainsPoint(event.x, event.y))
        return kelProp::HandleEvent(event);
    // Claimed first, so that later handlers testing the flag leave the click alone.
    event.claimed = 1;
    SetCel(0);
    SetCycle(new kelEndLoop);
    machine->Spin();
    if (kelSound* sound = TheSlotsRoom ? TheSlotsRoom->GetRoomSound() : nullptr)
        sound->Play(kPullSound);
    return 1;
}
