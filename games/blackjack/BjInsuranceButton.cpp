#include "games/blackjack/BjInsuranceButton.h"

#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjInsuranceDialog.h"

void BjInsuranceButton::DoAction(int32_t)
{
    Game* game = TheCasinoGame();
    // In practice mode a "Yes" first shows the hint; a second "Yes" is taken.
    if (answer == kYes && dialog && !dialog->hintShown && game && game->IsPracticeMode())
    {
        dialog->hintShown = 1;
        if (CasinoRoom* room = CasinoRoom::Current())
            room->RequestHint();
        return;
    }
    SetLook(kLookNormal);
    if (TheBj)
        TheBj->AnswerInsurance(answer == kYes);
}
