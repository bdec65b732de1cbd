/*
 * Lets the player insert money by pressing the slot, sending the room script to its insert state
 * only when it is idle and running no inner script.
 */
#include "games/machines/VPMoneyInsert.h"

#include "engine/kel/kelScript.h"
#include "games/machines/VPokerRoom.h"
#include "games/machines/VPokerRoomScript.h"

void VPMoneyInsert::DoAction(int32_t)
{
    kelScript* script = TheVPokerRoom ? TheVPokerRoom->GetScript() : nullptr;
    if (!script || script->GetState() != VPokerRoomScript::kIdle || script->GetScript())
        return;
    script->SetNextState(VPokerRoomScript::kInsert);
    script->Advance();
}
