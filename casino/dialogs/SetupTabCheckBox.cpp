/*
 * Compares the box before and after the base handles an event, so the page hears of real changes
 * only.
 */
#include "casino/dialogs/SetupTabCheckBox.h"

#include "casino/dialogs/CasinoSetupTab.h"

int32_t SetupTabCheckBox::HandleEvent(kelEvent& event)
{
    const bool was = IsChecked();
    const int32_t claimed = kelCheckBox::HandleEvent(event);
    if (IsChecked() != was)
        page->BoxTurned(index);
    return claimed;
}
