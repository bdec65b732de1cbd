/*
 * Passes its action and step to the current RoomChar, if any.
 */
#include "casino/RoomCharButton.h"

#include "casino/RoomChar.h"

void RoomCharButton::DoAction(int32_t value)
{
    if (RoomChar::Current)
        RoomChar::Current->Act(action, step);
}
