/*
 * Has the statistics page show the newly selected player.
 */
#include "casino/PlayerListBox.h"

#include "casino/CasinoStatsTab.h"

void PlayerListBox::SelectionChanged(int32_t)
{
    page->ShowSelected();
}
