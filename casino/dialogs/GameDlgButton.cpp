#include "casino/dialogs/GameDlgButton.h"

#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/DialogParts.h"
#include "engine/kel/kelEvent.h"

// Whichever button sees Enter first claims it, and OK acts on it even when claimed.
int32_t GameDlgButton::HandleEvent(kelEvent& event)
{
    if (event.type == kelEvent::kCharacter && event.key == DialogParts::kEnter && IsVisible())
    {
        event.claimed = 1;
        if (index == kOk)
        {
            DoAction(0);
            return 1;
        }
    }
    return kelButton::HandleEvent(event);
}

void GameDlgButton::DoAction(int32_t)
{
    if (index != kCancel)
        dialog->Apply();
    if (index != kApply)
        dialog->Finish();
}
