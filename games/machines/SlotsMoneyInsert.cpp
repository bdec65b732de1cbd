/*
 * Turns a press on the hot area into the script's insert state, but only while the script is idle
 * and has no script of its own running.
 */
#include "games/machines/SlotsMoneyInsert.h"

#include "engine/kel/kelScript.h"
#include "games/machines/SlotMachine.h"
#include "games/machines/SlotsRoom.h"
#include "games/machines/SlotsRoomScript.h"

void SlotsMoneyInsert::DoAction(int32_t)
{
    if (!machine->CanInsert())
        return;
    kelScript* script = TheSlotsRoom ? TheSlotsRoom->GetScript() : nullptr;
    if (!script || script->GetState() != SlotsRoomScript::kIdle || script->GetScript())
        return;
    script->SetNextState(SlotsRoomScript::kInsert);
    script->Advance();
}
