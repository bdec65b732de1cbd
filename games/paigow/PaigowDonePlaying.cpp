/*
 * Closes the dialog, then tells the table which question was answered and whether to stop asking
 * it.
 */
#include "games/paigow/PaigowDonePlaying.h"

#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowDoneDialog.h"

void PaigowDonePlaying::DoAction(int32_t)
{
    SetLook(kLookNormal);
    if (!dialog)
        return;
    dialog->Hide();
    if (ThePaigow)
        ThePaigow->DialogContinued(dialog->GetKind(), dialog->IsDontAskChecked());
}
