/*
 * Filters what reaches the bankroll box of the sign-in dialog and passes the rest to EditBox.
 * Without a dialog, in a tournament or while hidden, it adds nothing of its own. A press with no
 * player selected also turns the bankroll choice to the typed amount.
 */
#include "casino/signin/BankEditBox.h"

#include "casino/room/Game.h"
#include "casino/signin/LoginDialog.h"
#include "casino/signin/LoginListBox.h"
#include "engine/kel/kelEvent.h"

#include <cstdlib>
#include <cstring>

namespace
{
constexpr uint8_t kBackspace = 8;
// From these amounts on a fourth digit would reach $5,000.
constexpr int32_t kLeastFull = 500;
constexpr int32_t kMostFull = 999;
} // namespace

bool BankEditBox::LargeMode = false;

int32_t BankEditBox::HandleEvent(kelEvent& event)
{
    LoginDialog* dialog = LoginDialog::Current;
    if (!dialog || TheCasinoGame()->IsTournamentPlay() || !IsVisible())
        return EditBox::HandleEvent(event);
    const bool pressed = event.type == kelEvent::kButtonDown && ContainsEvent(event);
    if (pressed && LoginDialog::IsHiddenClick(event))
    {
        LargeMode = !LargeMode;
        SetMaxLength(LargeMode ? kLargeLength : kNormalLength);
    }
    // Backspace is let through so that a full box can still be shortened.
    if (event.type == kelEvent::kCharacter && IsActive() && event.key != kBackspace)
    {
        const int32_t typed = LoginDialog::ParseBankroll(GetText());
        // After 499 another digit gives at most 4999, while after 500 it would give at least 5000,
        // so 500 to 999 count as full.
        const bool full =
            !LargeMode && std::strlen(GetText()) > 0 && typed >= kLeastFull && typed <= kMostFull;
        if (full || event.key < '0' || event.key > '9')
            return 0;
    }
    if (pressed && dialog->GetPlayerList()->GetSelectedIndex() < 0)
        dialog->EditBank();
    return EditBox::HandleEvent(event);
}
