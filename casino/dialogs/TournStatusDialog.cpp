/*
 * Keeps a small tournament sign at the top left, whose text shows either the round count or the
 * tie breaker. Build() creates the text and must precede ShowRound(), which updates it and shows
 * the sign if it is hidden.
 */
#include "casino/dialogs/TournStatusDialog.h"

#include "casino/dialogs/DialogParts.h"
#include "engine/kel/kelText.h"

#include <string>
#include <utility>

namespace
{
constexpr int32_t kFont = 32;
constexpr int32_t kX = 140;
constexpr int32_t kY = 4;
constexpr int32_t kWidth = 35;
constexpr int32_t kHeight = 20;
// "Tie Breaker" needs more room than "25/25": the text grows to the left.
constexpr int32_t kTieBreakerGrowth = 50;
} // namespace

TournStatusDialog::TournStatusDialog() : kelDialogBox(0, false) {}

TournStatusDialog::~TournStatusDialog()
{
    delete std::exchange(roundText, nullptr);
}

void TournStatusDialog::Build()
{
    SetMessage("Tournament", kFont);
    roundText = DialogParts::MakeText(this, kFont, kX, kY, kWidth, kHeight, 1,
                                      kelText::kAlignRight | kelText::kAlignMiddle);
    MoveTo(0, 0);
}

// Round 25 of 25 reads "25/25"; round 26 of 25 reads "Tie Breaker".
void TournStatusDialog::ShowRound(int32_t round, int32_t rounds)
{
    if (round > rounds)
    {
        // Done once. The left edge moves from 140 to 90 while the width grows from 35 to 85, so
        // the right edge stays at 175 and the right-aligned text keeps its place.
        if (!tieBreaker)
        {
            tieBreaker = true;
            roundText->MoveTo(kX - kTieBreakerGrowth, kY);
            roundText->SetWidth(kWidth + kTieBreakerGrowth);
        }
        roundText->SetText("Tie Breaker");
    }
    else
        roundText->SetText((std::to_string(round) + "/" + std::to_string(rounds)).c_str());
    // Later rounds change only the text, as the sign is already on show.
    if (IsHidden())
    {
        Show();
        roundText->Show();
    }
}
