/*
 * Hands its own index to the loans dialog when pressed.
 */
#include "casino/LoansButton.h"

#include "casino/LoansDialog.h"

void LoansButton::DoAction(int32_t)
{
    dialog->Press(index);
}
