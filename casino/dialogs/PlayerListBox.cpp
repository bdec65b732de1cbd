/*
 * Has the statistics page show the newly selected player.
 */
#include "casino/dialogs/PlayerListBox.h"

#include "casino/dialogs/CasinoStatsTab.h"

void PlayerListBox::SelectionChanged(int32_t)
{
    page->ShowSelected();
}
