/*
 * Lets the base edit box handle each event first, then tells the sign-in dialog what changed by
 * comparing the text before and after.
 */
#include "casino/signin/LoginNameEditBox.h"

#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "casino/signin/LoginDialog.h"
#include "casino/signin/LoginListBox.h"
#include "casino/signin/TypeNameScript.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelSound.h"

#include <cstring>
#include <string>

int32_t LoginNameEditBox::HandleEvent(kelEvent& event)
{
    LoginDialog* dialog = LoginDialog::Current;
    // Copied before the base class runs, because the event may change the text and both the old
    // name and whether it was known are needed afterwards.
    const std::string before = GetText() ? GetText() : "";
    const bool wasKnown = dialog && dialog->IsNameKnown(before.c_str());
    const bool pressed = event.type == kelEvent::kButtonDown && !event.claimed && IsVisible() &&
                         ContainsEvent(event);
    const int32_t claimed = EditBox::HandleEvent(event);
    if (!dialog || TheCasinoGame()->IsTournamentPlay())
        return claimed;
    if (event.type == kelEvent::kCharacter && claimed && before != GetText())
    {
        CasinoRoom* room = CasinoRoom::Current();
        // The click sounds only when the length changed, so replacing one letter with another is
        // silent.
        if (room && before.size() != std::strlen(GetText()))
            room->GetRoomSound()->Play(TypeNameScript::kTypingSound);
        dialog->NameTyped(wasKnown);
    }
    if (pressed && dialog->GetPlayerList()->GetSelectedIndex() < 0)
        dialog->EditName();
    return claimed;
}
