/*
 * Reports changes of a box to the editor, except while SetChecked holds quiet, which keeps
 * ShowTicket from re-entering itself through BoxChanged.
 */
#include "games/keno/KenoEditorCheckBox.h"

#include "games/keno/KenoTicketEditor.h"

void KenoEditorCheckBox::Check()
{
    kelCheckBox::Check();
    if (!quiet)
        editor->BoxChanged(number);
}

void KenoEditorCheckBox::Uncheck()
{
    kelCheckBox::Uncheck();
    if (!quiet)
        editor->BoxChanged(number);
}

void KenoEditorCheckBox::SetChecked(bool on)
{
    quiet = true;
    on ? Check() : Uncheck();
    quiet = false;
}
