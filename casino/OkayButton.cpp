/*
 * Applies the controls dialog's settings first, then ends the dialog.
 */
#include "casino/OkayButton.h"

#include "casino/ControlsDialog.h"

void OkayButton::DoAction(int32_t)
{
    dialog->Apply();
    dialog->End();
}
