/*
 * Titles, builds and opens the box that pauses play between rounds. Build sets the title on each
 * call but creates the button and check box once, hidden; Open shows the box with both parts, so
 * they appear only if Build ran earlier. The tick is read back through IsDontAskChecked when the
 * button acts.
 */
#include "games/blackjack/BjDoneDialog.h"

#include "casino/dialogs/DialogParts.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/kelCheckBox.h"
#include "engine/kel/kelSound.h"
#include "games/blackjack/ActionDialog.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjDonePlaying.h"
#include "games/blackjack/BjPlayer.h"

#include <utility>

namespace
{
constexpr int32_t kTitleHeight = 20;
constexpr int32_t kTitleFont = 32;
constexpr int32_t kButtonX = 38;
constexpr int32_t kButtonY = 37;
constexpr int32_t kCheckBoxX = 15;
constexpr int32_t kCheckBoxY = 69;
constexpr int32_t kPartPriority = 1;
// Continue wears the default button's looks.
constexpr int32_t kDefaultLooks[4] = {4, 5, 6, 7};

int32_t SeatsInRound()
{
    // Each seat that exists and is in the round adds 1, the bool converting to a number. Without a
    // table the loop body never runs and the count is 0.
    int32_t count = 0;
    for (int32_t seat = 0; TheBj && seat < Bj::kPlayerSeats; ++seat)
        count += TheBj->GetSeat(seat) && TheBj->GetSeat(seat)->IsInRound();
    return count;
}
} // namespace

BjDoneDialog::~BjDoneDialog()
{
    delete std::exchange(button, nullptr);
    delete std::exchange(checkBox, nullptr);
}

const char* BjDoneDialog::TitleForTable()
{
    const Game* game = TheCasinoGame();
    CasinoRoom* room = CasinoRoom::Current();
    // Past this test the table, the game and the room are known to exist, so the lines below use
    // them unchecked.
    if (!TheBj || !game || !game->IsTournamentPlay() || !room)
        return "Next Hand";
    const bool lastRound = TheBj->GetRoundsPlayed() >= room->GetTournamentRounds();
    const BjStandings standings = TheBj->Standings();
    // Playing the last round is not enough: the standings must also name a leader whose bank is
    // above 0. Otherwise the seat count below decides.
    if (lastRound && standings.LeaderBank() > 0 && standings.Leader() != BjStandings::kNobody)
        return "Tournament Over";
    // A single seat left in the round ends the tournament early; 0 seats, or 2 and more, give
    // "Next Hand".
    return SeatsInRound() == 1 ? "Tournament Over" : "Next Hand";
}

void BjDoneDialog::Build()
{
    SetTitleHeight(kTitleHeight);
    SetMessage(TitleForTable(), kTitleFont);
    if (!button)
    {
        button = new BjDonePlaying(this);
        DialogParts::PlaceButton(button, this, "Continue", kButtonX, kButtonY, kPartPriority,
                                 DialogParts::kEnter);
        button->SetLookCels(kDefaultLooks[0], kDefaultLooks[1], kDefaultLooks[2], kDefaultLooks[3]);
        button->Hide();
    }
    if (!checkBox)
    {
        checkBox = new kelCheckBox(0);
        DialogParts::PlaceChoice(checkBox, kCheckBoxView, this, "Don't ask me again", kCheckBoxX,
                                 kCheckBoxY);
        checkBox->Hide();
    }
}

void BjDoneDialog::Open()
{
    Show();
    if (button)
        button->Show();
    if (checkBox)
    {
        // Clears the tick left over from the previous pause.
        checkBox->Uncheck();
        checkBox->Show();
    }
    if (TheORVOCore && TheGame)
        TheGame->GetEffectsSound()->Play(ActionDialog::kOnlineOpenSound);
}

bool BjDoneDialog::IsDontAskChecked() const
{
    return checkBox && checkBox->IsChecked();
}
