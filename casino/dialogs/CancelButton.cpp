/*
 * Closes the controls dialog without storing any of its settings.
 */
#include "casino/dialogs/CancelButton.h"

#include "casino/dialogs/ControlsDialog.h"

void CancelButton::DoAction(int32_t)
{
    dialog->End();
}
