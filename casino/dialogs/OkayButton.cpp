/*
 * Applies the chosen preferences first, then ends the dialog.
 */
#include "casino/dialogs/OkayButton.h"

#include "casino/dialogs/ControlsDialog.h"

void OkayButton::DoAction(int32_t)
{
    dialog->Apply();
    dialog->End();
}
