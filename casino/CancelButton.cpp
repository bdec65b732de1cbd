/*
 * Ends the button's dialog, whatever value the action brings.
 */
#include "casino/CancelButton.h"

#include "casino/ControlsDialog.h"

void CancelButton::DoAction(int32_t)
{
    dialog->End();
}
