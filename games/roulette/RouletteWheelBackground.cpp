/*
 * Lets a button press or a key cut the spin short while the backdrop is visible: it claims the
 * event, stops the room's sound and has the table finish the spin.
 */
#include "games/roulette/RouletteWheelBackground.h"

#include "casino/room/BoardRoom.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelSound.h"
#include "games/roulette/Roulette.h"

int32_t RouletteWheelBackground::HandleEvent(kelEvent& event)
{
    if (!IsVisible() || event.claimed ||
        (event.type != kelEvent::kButtonDown && event.type != kelEvent::kCharacter))
        return 0;
    event.claimed = 1;
    if (auto* room = dynamic_cast<BoardRoom*>(kelCurrentRoom()))
        if (room->GetRoomSound())
            room->GetRoomSound()->Stop();
    if (TheRoulette)
        TheRoulette->FinishSpin();
    return 1;
}
