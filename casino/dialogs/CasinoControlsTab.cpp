/*
 * Builds the controls page and carries settings between its boxes and sliders and the dialog's
 * copy of player record 0. InitPage makes the parts on the first visit and reloads their values on
 * each one; StoreControls writes them back to the copy. Storing also acts at once in two cases:
 * the background audio choice can start or stop the lobby song, and the brightness is applied to
 * the current room. The tab owns its texts, boxes and sliders and deletes them itself.
 */
#include "casino/dialogs/CasinoControlsTab.h"

#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/DialogParts.h"
#include "casino/dialogs/GammaSlider.h"
#include "casino/files/PlayerRecord.h"
#include "casino/room/Game.h"
#include "engine/kel/kelCheckBox.h"
#include "engine/kel/kelGame.h"
#include "engine/kel/kelRoom.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "engine/platform/Sounder.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/VPalette.h"

#include <utility>

namespace
{
constexpr int32_t kBackgroundView = 1006;
constexpr int32_t kLobby = 9000;
constexpr int32_t kKeno = 2;
constexpr int32_t kLobbySong = 101001;
// One unit of speed delay is 17 slider positions, running backwards: delay 10 is position 0 and
// delay 0 is position 170.
constexpr int32_t kSpeedStep = 17;
constexpr int32_t kSlowest = 10;
constexpr int32_t kAttitudeSteps = 16;
constexpr int32_t kAttitudeRange = 170;

struct Label
{
    const char* text;
    int32_t x;
    int32_t y;
    int32_t font;
};
// MakeTexts walks the `texts` array and indexes this table with the same number, so `texts` must
// not be longer than the table.
constexpr Label kLabels[13] = {
    {"General", 24, 64, 47},       {"Characters", 241, 64, 47}, {"Casino Lighting", 28, 183, 47},
    {"Help / Info", 243, 183, 47}, {"Speed", 99, 125, 47},      {"Attitude", 312, 125, 47},
    {"Brightness", 87, 220, 47},   {"Slow", 31, 134, 37},       {"Fast", 190, 134, 37},
    {"Serious", 250, 134, 37},     {"Talkative", 386, 134, 37}, {"Dark", 32, 229, 37},
    {"Light", 188, 229, 37}};

struct BoxPlace
{
    const char* label;
    int32_t x;
    int32_t y;
};
// The order must match the box indexes such as kAnimations: MakeBoxes labels boxes by position,
// while loading and storing pick them by those indexes.
constexpr BoxPlace kBoxPlaces[CasinoControlsTab::kBoxes] = {{"Animations", 24, 82},
                                                            {"Sound effects", 134, 101},
                                                            {"Speech", 241, 101},
                                                            {"Background audio", 24, 101},
                                                            {"Play alone", 241, 82}};

void SetChecked(kelCheckBox* box, bool on)
{
    on ? box->Check() : box->Uncheck();
}
} // namespace

CasinoControlsTab::CasinoControlsTab(CasinoGameDialog* dialog) : CasinoDialogTab(0), dialog(dialog)
{
}

CasinoControlsTab::~CasinoControlsTab()
{
    // Clearing each pointer as its part is deleted leaves no dangling pointer in the tab while the
    // remaining parts go.
    delete std::exchange(brightness, nullptr);
    delete std::exchange(attitude, nullptr);
    delete std::exchange(speed, nullptr);
    for (kelCheckBox*& box : boxes)
        delete std::exchange(box, nullptr);
    for (kelText*& text : texts)
        delete std::exchange(text, nullptr);
}

void CasinoControlsTab::InitPage()
{
    // The background doubles as the sign that the page is built, so the parts are made once. The
    // values are loaded outside this test, which brings the controls back in line with the record
    // copy on every visit.
    if (!HasBackground())
    {
        MakeBackground(kBackgroundView);
        MakeTexts();
        MakeBoxes();
        MakeSliders();
    }
    LoadControls();
}

void CasinoControlsTab::MakeTexts()
{
    for (size_t i = 0; i < texts.size(); ++i)
    {
        const Label& label = kLabels[i];
        texts[i] = DialogParts::MakeText(GetPlane(), label.font, label.x, label.y, 150, 14, 3,
                                         kelText::kAlignLeft | kelText::kAlignTop);
        texts[i]->SetText(label.text);
        AddToPage(texts[i]);
    }
}

void CasinoControlsTab::MakeBoxes()
{
    for (int32_t i = 0; i < kBoxes; ++i)
    {
        boxes[i] = new kelCheckBox(0);
        DialogParts::PlaceChoice(boxes[i], DialogParts::kCheckView, GetPlane(), kBoxPlaces[i].label,
                                 kBoxPlaces[i].x, kBoxPlaces[i].y);
        boxes[i]->SetPriority(4);
        boxes[i]->Hide();
        AddToPage(boxes[i]);
    }
}

void CasinoControlsTab::MakeSliders()
{
    speed = PlaceSlider(new kelSlider(true, 0), 45, 27, 147, 172);
    attitude = PlaceSlider(new kelSlider(true, 0), 246, 246, 147, kAttitudeRange);
    brightness = new GammaSlider;
    PlaceSlider(brightness, 28, 28, 242, 169);
}

void CasinoControlsTab::LoadControls()
{
    const PlayerRecord& record = dialog->GetRecordCopy(0);
    brightness->SetValue(GammaSlider::ValueOf(record.gamma));
    // The smallest position that stores the attitude back unchanged.
    const int32_t a = record.attitude;
    // Rounding up matters because StoreControls rounds down. Attitude 5 becomes (850 + 15) / 16 =
    // 54, which stores as 864 / 170 = 5; position 53 would store as 4, losing a step on each
    // visit.
    attitude->SetValue(a <= 0 ? 0 : (a * kAttitudeRange + kAttitudeSteps - 1) / kAttitudeSteps);
    // Delay 4 gives position 102, and positions 102 to 118 all store as 4 again.
    speed->SetValue((kSlowest - record.speedDelay) * kSpeedStep);
    SetChecked(boxes[kAnimations], record.animations != 0);
    SetChecked(boxes[kSoundEffects], record.soundEffects != 0);
    SetChecked(boxes[kSpeech], record.speech != 0);
    SetChecked(boxes[kBackgroundAudio], record.backgroundAudio != 0);
    // The box means the opposite of the field: it is checked when computers do not join, and
    // StoreControls turns it round again.
    SetChecked(boxes[kPlayAlone], record.computersJoin == 0);
    Game* game = TheCasinoGame();
    // At a table in tournament play the choice is locked, though StoreControls still reads the
    // box.
    if (game && game->IsAtGameTable() && game->IsTournamentPlay())
        boxes[kPlayAlone]->Disable();
}

void CasinoControlsTab::StoreBackgroundAudio(bool on)
{
    Game* game = TheCasinoGame();
    const int32_t room = game ? game->GetCurrentRoomNumber() : -1;
    // Only these two rooms have their song changed from here; elsewhere the choice is just stored
    // in the record.
    if (!game || (room != kLobby && room != kKeno))
        return;
    // The comparison is with the game's own record, not the dialog's copy, so an unchanged choice
    // does not restart the song.
    const bool wasOn = game->GetPlayerRecord(0)->backgroundAudio != 0;
    Sounder* sounder = TheApplication ? TheApplication->GetSounder() : nullptr;
    if (!sounder || on == wasOn)
        return;
    sounder->PlaySong(on ? kLobbySong : 0);
}

void CasinoControlsTab::StoreControls()
{
    PlayerRecord& record = dialog->GetRecordCopy(0);
    record.animations = boxes[kAnimations]->IsChecked();
    record.speech = boxes[kSpeech]->IsChecked();
    record.soundEffects = boxes[kSoundEffects]->IsChecked();
    record.computersJoin = boxes[kPlayAlone]->IsChecked() ? 0 : 1;
    // This has to run before the copy reaches the game's record; afterwards the old and new
    // choices would be equal and the song would not change.
    StoreBackgroundAudio(boxes[kBackgroundAudio]->IsChecked());
    record.backgroundAudio = boxes[kBackgroundAudio]->IsChecked();
    record.speedDelay = static_cast<int8_t>(kSlowest - speed->GetValue() / kSpeedStep);
    const double gamma = GammaSlider::GammaOf(brightness->GetValue());
    if (kelRoom* room = TheGame ? TheGame->GetRoom() : nullptr)
        room->SetGamma(gamma);
    VPalette* palette = VPalette::GetScreen();
    // Read after the room has been given the new gamma, so the record takes the value the screen
    // palette holds. Without a palette the slider's own gamma is stored.
    record.gamma = palette ? palette->GetGamma() : gamma;
    // The division rounds down, so the top attitude of 16 needs the full 170 positions; 169 gives
    // 2704 / 170 = 15.
    record.attitude = static_cast<int8_t>(attitude->GetValue() * kAttitudeSteps / kAttitudeRange);
}
