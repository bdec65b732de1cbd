/*
 * Hides the deal dialog, has the room close its menus and count the hand, then starts the deal.
 */
#include "games/poker/room/DealButton.h"

#include "casino/room/CasinoRoom.h"
#include "games/poker/room/DealDialog.h"
#include "games/poker/room/RoomPoker.h"
#include "games/poker/table/PokerGame.h"

void DealButton::DoAction(int32_t)
{
    SetLook(kLookNormal);
    dialog->Hide();
    if (ThePokerRoom)
    {
        ThePokerRoom->CloseMenus();
        ThePokerRoom->CountHandStarted();
    }
    // Nothing is dealt when ChooseDealersChoiceGame returns false.
    if (ThePokerGame && ThePokerGame->ChooseDealersChoiceGame())
        ThePokerGame->StartDeal();
}
