/*
 * Builds the two-button ante prompt and passes the player's choice on. CreateControls must run
 * before ShowPrompt, which uses both buttons without a check. A click comes back through the
 * button into Answer, which closes the prompt and tells the server adapter first and the room
 * second, skipping whichever is not there.
 */
#include "games/poker/online/WEXAnteDialog.h"

#include "engine/kel/kelGame.h"
#include "engine/kel/kelSound.h"
#include "games/poker/online/PokerORVO.h"
#include "games/poker/online/WEXAnteButton.h"
#include "games/poker/online/WEXRoomPoker.h"

#include <utility>

namespace
{
constexpr int32_t kButtonX = 18;
constexpr uint8_t kSpace = ' ';
constexpr uint8_t kEscape = 27;

struct Place
{
    int32_t y;
    const char* label;
    uint8_t key, key2;
    bool isDefault;
};
constexpr Place kAntePlace = {36, "Ante", 'A', kSpace, true};
constexpr Place kSitOutPlace = {62, "Sit Out", 'S', kEscape, false};

// Laid out as a button of the dialog, so its label lies on the dialog and takes the picture's
// size.
void Lay(ViewGroup& dialog, kelButton* button, const Place& place)
{
    button->SetPlane(&dialog);
    button->SetView(WEXAnteDialog::kButtonView);
    if (place.isDefault)
        button->SetLookCels(4, 5, 6, 7);
    button->SetLabelFonts(35, 36, 51);
    button->SetLabel(place.label);
    button->SetHotKey(place.key);
    button->SetHotKey2(place.key2);
    dialog.AddButton(button, false);
    button->MoveTo(kButtonX, place.y);
    button->Enable();
}
} // namespace

WEXAnteDialog::~WEXAnteDialog()
{
    // The member is nulled before its button is deleted, and deleting null does nothing, so a
    // dialog whose controls were never created can be destroyed too.
    delete std::exchange(anteButton, nullptr);
    delete std::exchange(sitOutButton, nullptr);
}

void WEXAnteDialog::CreateControls()
{
    SetPic(kPicture, 0);
    AddButtons(kNoButtons);
    anteButton = new WEXAnteButton(this, kAnswerAnte);
    Lay(*this, anteButton, kAntePlace);
    sitOutButton = new WEXAnteButton(this, kAnswerSitOut);
    Lay(*this, sitOutButton, kSitOutPlace);
}

void WEXAnteDialog::ShowPrompt()
{
    SetResult(kNoResult);
    kelPlane::Show();
    anteButton->Show();
    sitOutButton->Show();
    // The sound needs both a current adapter and a running game; without either the prompt still
    // shows, silently.
    if (PokerORVO::Current() && TheGame)
        TheGame->GetEffectsSound()->Play(kPromptSound);
}

void WEXAnteDialog::Answer(int32_t answer)
{
    // The prompt is hidden and its result stored before adapter or room is told, so both find it
    // already answered.
    Hide();
    SetResult(answer);
    if (PokerORVO* adapter = PokerORVO::Current())
        adapter->SendAnte(answer == kAnswerAnte);
    if (WEXRoomPoker* room = WEXRoomPoker::Current())
        room->Answer(WEXRoomPoker::kAnte, answer);
}
