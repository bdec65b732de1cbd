/*
 * Shows the stored hall of fame names in three columns of five while a tune plays. Build must come
 * before Run, which shows the texts that Build made and then waits in the dialog loop with the
 * done flag. Escape or a mouse press leads to Dismiss, which sets that flag, stops the tune and
 * has the room forget the dialog.
 */
#include "casino/dialogs/HOFDialog.h"

#include "casino/dialogs/CasinoDialogLoop.h"
#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/DialogParts.h"
#include "casino/room/CasinoRoom.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelSound.h"
#include "engine/kel/kelText.h"

#include <utility>

namespace
{
constexpr int32_t kNameFont = 59;
constexpr int32_t kNameWidth = 102;
constexpr int32_t kNameHeight = 34;
constexpr int32_t kColumnX[3] = {69, 196, 324};
constexpr int32_t kRowY[5] = {104, 146, 189, 231, 274};
constexpr int32_t kRows = 5;
} // namespace

HOFDialog::HOFDialog(CasinoRoom* room) : kelDialogBox(0, true), room(room) {}

HOFDialog::~HOFDialog()
{
    for (kelText*& name : names)
        delete std::exchange(name, nullptr);
}

void HOFDialog::Build()
{
    const HallOfFame::Names stored = HallOfFame::ReadNames();
    // Slots fill a column from top to bottom before moving right: slot 7 is column 7 / 5 = 1 and
    // row 7 % 5 = 2, at x 196 and y 189.
    for (int32_t slot = 0; slot < HallOfFame::kSlots; ++slot)
    {
        kelText* name = DialogParts::MakeText(this, kNameFont, kColumnX[slot / kRows],
                                              kRowY[slot % kRows], kNameWidth, kNameHeight, 1,
                                              kelText::kAlignCentre | kelText::kAlignMiddle);
        name->SetTextTruncated(stored[slot].c_str());
        names[slot] = name;
    }
}

void HOFDialog::Run()
{
    Show();
    for (kelText* name : names)
        name->Show();
    if (kelSound* tune = room ? room->GetRoomSound() : nullptr)
    {
        tune->SetLoopCount(-1);
        // The piece depends on whether the settings dialog exists at this moment.
        tune->Play(TheGameDialog ? kTuneInSettings : kTune);
    }
    CasinoDialogLoop::Run("Hall of Fame", "", done, [this] { Dismiss(); });
}

void HOFDialog::Dismiss()
{
    done = 1;
    if (kelSound* tune = room ? room->GetRoomSound() : nullptr)
    {
        tune->SetLoopCount(0);
        tune->Stop();
    }
    Hide();
    Close();
    if (room)
        room->ForgetHallOfFame(this);
}

int32_t HOFDialog::HandleEvent(kelEvent& event)
{
    const bool closing =
        (event.type == kelEvent::kCharacter && event.key == DialogParts::kEscape) ||
        event.type == kelEvent::kButtonDown;
    // An event that something else has claimed does not close the board. The claim is made before
    // Dismiss, so the base handler below sees the event as taken.
    if (IsShown() && !event.claimed && closing)
    {
        event.claimed = 1;
        Dismiss();
    }
    return kelDialogBox::HandleEvent(event);
}
