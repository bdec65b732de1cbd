/*
 * Passes a press, with the button's own action and step, to the current character room, or does
 * nothing without one.
 */
#include "casino/lobby/RoomCharButton.h"

#include "casino/lobby/RoomChar.h"

void RoomCharButton::DoAction(int32_t value)
{
    if (RoomChar::Current)
        RoomChar::Current->Act(action, step);
}
