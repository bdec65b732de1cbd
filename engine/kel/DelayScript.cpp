#include "engine/kel/DelayScript.h"

#include "engine/kel/kelPopUpMenuItem.h"

// The second state removes the script, so nothing is touched after OpenSubMenu.
void DelayScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    if (newState == 0)
        SetTicks(kDelayTicks);
    else
        item->OpenSubMenu();
}
