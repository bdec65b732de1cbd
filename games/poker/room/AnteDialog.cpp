/*
 * Asks whether the table's current seat plays the coming hand. Build makes the two buttons, Show
 * remembers the script that waits, and a button's click returns through Answer, which records the
 * decision before letting that script continue.
 */
#include "games/poker/room/AnteDialog.h"

#include "engine/kel/kelScript.h"
#include "games/poker/room/AnteButton.h"
#include "games/poker/room/NoAnteButton.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <utility>

namespace
{
constexpr int32_t kAnteView = 3311;
constexpr int32_t kNoAnteView = 3312;
constexpr int32_t kButtonX = 6;
constexpr int32_t kAnteY = 29;
constexpr int32_t kNoAnteY = 61;
constexpr uint8_t kSpace = ' ';
constexpr uint8_t kEscape = 27;

void Place(ViewGroup& dialog, kelButton* button, int32_t view, int32_t y, uint8_t key, uint8_t key2)
{
    button->SetPlane(&dialog);
    button->SetLookCels(0, 1, 1, 0);
    button->SetView(view);
    button->Hide();
    button->MoveTo(kButtonX, y);
    button->SetHotKey(key);
    button->SetHotKey2(key2);
    button->Enable();
    dialog.AddFeature(button, true);
}
} // namespace

AnteDialog::~AnteDialog()
{
    // The dialog owns its buttons; each member is cleared before its button is deleted, so no
    // destructor sees a dangling pointer through it.
    delete std::exchange(anteButton, nullptr);
    delete std::exchange(noAnteButton, nullptr);
}

void AnteDialog::Build()
{
    SetPic(kPicture, 0);
    AddButtons(kNoButtons);
    anteButton = new AnteButton(this);
    Place(*this, anteButton, kAnteView, kAnteY, 'A', kSpace);
    noAnteButton = new NoAnteButton(this);
    Place(*this, noAnteButton, kNoAnteView, kNoAnteY, 'S', kEscape);
}

void AnteDialog::Show(kelScript* script)
{
    waitingScript = script;
    kelPlane::Show();
}

void AnteDialog::Answer(int32_t answer, int32_t status)
{
    Hide();
    // The result and the seat's status are written before the script is woken, so it finds both in
    // place. With no table, seat or script, that step is skipped.
    SetResult(answer);
    if (ThePokerGame)
        if (PokerPlayer* seat = ThePokerGame->GetSeat(ThePokerGame->GetCurrentSeat()))
            seat->SetStatus(status);
    if (waitingScript)
        waitingScript->SetTicks(0);
}
