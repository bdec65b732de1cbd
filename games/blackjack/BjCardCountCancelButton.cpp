/*
 * Switches the card count off in the player's saved record and in the table's rules, then hides
 * the dialog.
 */
#include "games/blackjack/BjCardCountCancelButton.h"

#include "casino/files/GameBlock.h"
#include "casino/room/Game.h"
#include "engine/kel/kelDialogBox.h"
#include "games/blackjack/BjRules.h"

namespace
{
// The signed-in player's record.
constexpr int32_t kPlayerSeat = 0;
} // namespace

void BjCardCountCancelButton::DoAction(int32_t)
{
    if (auto* game = static_cast<Game*>(TheGame))
        if (GameBlock* block = game->GetGameBlock(GameBlock::kBlackjack, kPlayerSeat))
        {
            block->SetByte(BjRules::kCardCountByte, 0);
            game->SavePlayerRecord(kPlayerSeat);
        }
    // This does not depend on the record: without a game or block the option still goes off here.
    if (rules)
        rules->cardCount = 0;
    SetLook(kLookNormal);
    if (dialog)
        dialog->Hide();
}
