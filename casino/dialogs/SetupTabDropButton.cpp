/*
 * Passes this button's index to CloseLists() before the base acts on the press.
 */
#include "casino/dialogs/SetupTabDropButton.h"

#include "casino/dialogs/CasinoSetupTab.h"

void SetupTabDropButton::DoAction(int32_t value)
{
    page->CloseLists(index);
    kelPopUpButton::DoAction(value);
}
