/*
 * Has the page close its lists before opening its own pop-up.
 */
#include "casino/SetupTabDropButton.h"

#include "casino/CasinoSetupTab.h"

void SetupTabDropButton::DoAction(int32_t value)
{
    page->CloseLists(index);
    kelPopUpButton::DoAction(value);
}
