/*
 * Turns a press into the dialog's answer when the button's plane is an MBDialog.
 */
#include "engine/kel/MBButton.h"

#include "engine/kel/MBDialog.h"

void MBButton::DoAction(int32_t)
{
    SetLook(kLookNormal);
    if (auto* dialog = dynamic_cast<MBDialog*>(GetPlane()))
        dialog->Answer(result);
}
