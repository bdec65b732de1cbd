/*
 * Turns the tutorial off for the current room only, in seat 0's record, and saves that before the
 * casino room is told to sync.
 */
#include "casino/tutorial/TutorialCloseBox.h"

#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"

void TutorialCloseBox::DoAction(int32_t)
{
    Game* game = TheCasinoGame();
    PlayerRecord* record = game ? game->GetPlayerRecord(0) : nullptr;
    const int32_t room = game ? game->GetCurrentRoomNumber() : -1;
    // Without a game the room is -1, so nothing is written.
    if (record && room >= 0 && room < static_cast<int32_t>(record->tutorial.size()))
    {
        record->tutorial[room] = 0;
        game->SavePlayerRecord(0);
    }
    SetLook(0);
    if (CasinoRoom* casino = CasinoRoom::Current())
        casino->SyncTutorial();
}
