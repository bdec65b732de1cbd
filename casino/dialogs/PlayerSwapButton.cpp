/*
 * Switches the players page between two groups of seats.
 */
#include "casino/dialogs/PlayerSwapButton.h"

#include "casino/dialogs/CasinoPlayersTab.h"
#include "casino/room/Game.h"

namespace
{
constexpr int32_t kPokerRoom = 4;
}

void PlayerSwapButton::DoAction(int32_t)
{
    // In any other room the press does nothing.
    if (TheCasinoGame()->GetCurrentRoomNumber() == kPokerRoom)
        page->ShowSeats(index == 0 ? 0 : 1);
}
