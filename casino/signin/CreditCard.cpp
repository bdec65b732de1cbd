/*
 * Turns a press on the card into name editing when no player is selected. A hidden click also
 * shows the special cel and sets a flag in the dialog, which SelectPlayer spends on the next row.
 */
#include "casino/signin/CreditCard.h"

#include "casino/room/Game.h"
#include "casino/signin/LoginDialog.h"
#include "casino/signin/LoginListBox.h"
#include "engine/kel/kelEvent.h"

int32_t CreditCard::HandleEvent(kelEvent& event)
{
    LoginDialog* dialog = LoginDialog::Current;
    if (!dialog || TheCasinoGame()->IsTournamentPlay() || event.type != kelEvent::kButtonDown ||
        !IsVisible() || !ContainsEvent(event))
        return 0;
    if (dialog->GetPlayerList()->GetSelectedIndex() < 0)
        dialog->EditName();
    // The hidden click: the player chosen next gets the special card.
    if (LoginDialog::IsHiddenClick(event))
    {
        SetCel(kSpecialCel);
        dialog->SetSpecialCard();
    }
    return 0;
}
