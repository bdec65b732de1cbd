#include "casino/dialogs/TournButton.h"

#include "casino/dialogs/TournDialog.h"

// A stake may be checked between two events: OK follows it.
int32_t TournButton::HandleEvent(kelEvent& event)
{
    if (value == kOk)
        dialog->UpdateOk();
    return kelButton::HandleEvent(event);
}

void TournButton::DoAction(int32_t)
{
    value == kOk ? dialog->Confirm() : dialog->Cancel();
}
