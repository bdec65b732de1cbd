/*
 * Passes a press to the viewer as this arrow's direction.
 */
#include "games/keno/KenoTicketHandScrollButton.h"

#include "games/keno/KenoTicketHand.h"

void KenoTicketHandScrollButton::DoAction(int32_t)
{
    hand->Step(direction);
}
