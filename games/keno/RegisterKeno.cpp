/*
 * Connects keno to the casino through a room factory and four table hooks, so callers need not
 * know the editor's class. Refresh and show do nothing while no editor is open.
 */
#include "games/keno/RegisterKeno.h"

#include "casino/room/Game.h"
#include "casino/room/TableHooks.h"
#include "games/keno/KenoRoom.h"
#include "games/keno/KenoTicketEditor.h"

namespace
{
void RefreshTickets()
{
    if (TheKenoTicketEditor)
        TheKenoTicketEditor->RefreshTickets();
}

void ShowTicket()
{
    if (TheKenoTicketEditor)
        TheKenoTicketEditor->ShowTicket();
}
} // namespace

void RegisterKeno()
{
    Game::RegisterRoom(KenoRoom::kRoomNumber, []() -> kelRoom* { return new KenoRoom; });
    TheTableHooks.openKenoTickets = []() { KenoTicketEditor::Open(); };
    TheTableHooks.refreshKenoTickets = &RefreshTickets;
    TheTableHooks.showKenoTicket = &ShowTicket;
    // Needs no check, since deleting null does nothing.
    TheTableHooks.closeKenoTickets = []() { delete TheKenoTicketEditor; };
}
