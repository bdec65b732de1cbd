/*
 * Hiding is all the closing done here; WEXRoomPoker::Update later makes the table let go of the
 * hidden dialog.
 */
#include "games/poker/online/WEXPokerStandingsOKButton.h"

#include "games/poker/online/WEXPokerGame.h"
#include "games/poker/online/WEXPokerStandingsDialog.h"

void WEXPokerStandingsOKButton::DoAction(int32_t)
{
    SetLook(kLookNormal);
    dialog->Hide();
    WEXPokerGame* table = WEXPokerGame::Current();
    if (table && table->IsGameOver())
        table->StartTable();
}
