/*
 * Shows the winner's name and prize over a picture of the game and holds the caller until the
 * player dismisses it. Build() must run first, since Run() fills the texts it creates. Run() then
 * enters the shared dialog loop with the done flag and a callback to Dismiss(), which
 * HandleEvent() also calls on a click or Escape. Dismiss() sets the flag, closes the box and tells
 * the room.
 */
#include "casino/dialogs/TournWinnerDialog.h"

#include "casino/bank/Money.h"
#include "casino/dialogs/CasinoDialogLoop.h"
#include "casino/dialogs/DialogParts.h"
#include "casino/room/CasinoRoom.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelText.h"

#include <string>
#include <utility>

namespace
{
constexpr int32_t kFont = 60;
constexpr int32_t kTextHeight = 35;
constexpr int32_t kNameY = 157;
constexpr int32_t kPrizeY = 197;
// The picture's cel shows the game: blackjack, craps, pai gow poker, poker, roulette.
struct GameCel
{
    int32_t room;
    int32_t cel;
};
constexpr GameCel kCels[] = {{0, 0}, {1, 1}, {3, 2}, {4, 3}, {5, 4}};

// Room numbers skip 2, so cels cannot be taken from them directly: room 3 has cel 2. A room not
// listed gets cel 0, the same as blackjack.
int32_t CelOf(int32_t roomNumber)
{
    for (const GameCel& entry : kCels)
        if (entry.room == roomNumber)
            return entry.cel;
    return 0;
}
} // namespace

TournWinnerDialog::TournWinnerDialog(CasinoRoom* room) : kelDialogBox(0, true), room(room) {}

TournWinnerDialog::~TournWinnerDialog()
{
    delete std::exchange(nameText, nullptr);
    delete std::exchange(prizeText, nullptr);
}

void TournWinnerDialog::Build(int32_t roomNumber)
{
    // The picture is set before GetWidth() is read, because both texts span the dialog's width to
    // be centred in it.
    SetPic(kPicture, CelOf(roomNumber));
    constexpr int32_t kCentreTop = kelText::kAlignCentre | kelText::kAlignTop;
    nameText =
        DialogParts::MakeText(this, kFont, 0, kNameY, GetWidth(), kTextHeight, 1, kCentreTop);
    prizeText =
        DialogParts::MakeText(this, kFont, 0, kPrizeY, GetWidth(), kTextHeight, 2, kCentreTop);
    Center(0, 0);
}

void TournWinnerDialog::Run(const char* name, int32_t dollars)
{
    nameText->SetTextTruncated(name ? name : "");
    std::string prize = "WON $";
    FormatDollarsAndCents(prize, MakeMoney(dollars, 0), false, false);
    prizeText->SetText(prize.c_str());
    // Reset before the loop, since an earlier Dismiss() leaves it at 1.
    done = 0;
    Show();
    nameText->Show();
    prizeText->Show();
    CasinoDialogLoop::Run("Tournament", prizeText->GetText(), done, [this] { Dismiss(); });
}

void TournWinnerDialog::Dismiss()
{
    done = 1;
    Hide();
    Close();
    if (room)
        room->WinnerDialogClosed(this);
}

int32_t TournWinnerDialog::HandleEvent(kelEvent& event)
{
    const bool dismissing =
        (event.type == kelEvent::kCharacter && event.key == DialogParts::kEscape) ||
        event.type == kelEvent::kButtonUp;
    // Only an unclaimed event reaching a shown box dismisses it. It is claimed first, so that the
    // base handler below sees it as already used.
    if (IsShown() && !event.claimed && dismissing)
    {
        event.claimed = 1;
        Dismiss();
    }
    return kelDialogBox::HandleEvent(event);
}
