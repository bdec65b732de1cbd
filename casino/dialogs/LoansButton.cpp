/*
 * Passes its index to the loans dialog, which decides what to do.
 */
#include "casino/dialogs/LoansButton.h"

#include "casino/dialogs/LoansDialog.h"

void LoansButton::DoAction(int32_t)
{
    dialog->Press(index);
}
