/*
 * Sets the dialog's help topic before OnHelp is called.
 */
#include "games/poker/room/GroupViewHelpButton.h"

#include "games/poker/room/ViewGroup.h"

void GroupViewHelpButton::DoAction(int32_t)
{
    dialog->SetHelpTopic(helpTopic);
    dialog->OnHelp();
}
