/*
 * Answers the continue dialog's button: the held round script is released, the dialog goes away,
 * and a ticked box turns the dialog off for later rounds.
 */
#include "games/roulette/RoulContinueButton.h"

#include "casino/files/GameBlock.h"
#include "casino/online/ORVO.h"
#include "casino/room/Game.h"
#include "engine/kel/kelScript.h"
#include "games/roulette/RoulContinueDialog.h"
#include "games/roulette/Roulette.h"

namespace
{
// The same byte that Roulette::ReadOptions reads as its third option.
constexpr int32_t kContinueOption = 2;
} // namespace

void RoulContinueButton::DoAction(int32_t)
{
    if (!TheRoulette)
        return;
    // ShowContinueDialog cleared the script's timer, so without this the round would stay held.
    if (kelScript* script = TheRoulette->GetRoundScript())
        script->SetTicks(0);
    Hide();
    SetLook(kLookNormal);
    RoulContinueDialog* dialog = TheRoulette->GetContinueDialog();
    if (!dialog)
        return;
    dialog->Hide();
    Game* game = TheCasinoGame();
    if (!TheORVOCore && dialog->DontAskAgain() && game)
    {
        if (GameBlock* block = game->GetGameBlock(Roulette::kGame, 0))
            block->SetByte(kContinueOption, 0);
        TheRoulette->SetContinueButton(0);
        game->SavePlayerRecord(0);
    }
    dialog->Close();
    TheRoulette->ForgetContinueDialog();
}
