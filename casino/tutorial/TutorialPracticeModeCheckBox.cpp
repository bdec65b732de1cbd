#include "casino/tutorial/TutorialPracticeModeCheckBox.h"

#include "casino/room/Game.h"

// The box toggles after its action: the byte takes the state the click is about to show.
void TutorialPracticeModeCheckBox::DoAction(int32_t)
{
    Game* game = TheCasinoGame();
    PlayerRecord* record = game ? game->GetPlayerRecord(0) : nullptr;
    const int32_t room = game ? game->GetCurrentRoomNumber() : -1;
    if (!record || room < 0 || room >= static_cast<int32_t>(record->practice.size()))
        return;
    record->practice[room] = IsChecked() ? 0 : 1;
    game->SavePlayerRecord(0);
}
