/*
 * Supplies the statistics page's drop list of eight games and has the page show its figures again
 * when one is chosen. The menu table goes to CasinoDropList through the constructor.
 */
#include "casino/dialogs/GamesDropList.h"

#include "casino/dialogs/CasinoStatsTab.h"
#include "engine/kel/MenuDataRecord.h"

namespace
{
// The ids run without a gap from kFirstGame, because the game's number is the id minus 431:
// "Poker" at 435 is game 4.
constexpr MenuDataRecord kMenus[] = {{GamesDropList::kMenu,
                                      115,
                                      14,
                                      37,
                                      0,
                                      MenuDataRecord::kDefaultPlace,
                                      MenuDataRecord::kDefaultPlace,
                                      {{431, "Blackjack"},
                                       {432, "Craps"},
                                       {433, "Keno"},
                                       {434, "Pai Gow Poker"},
                                       {435, "Poker"},
                                       {436, "Roulette"},
                                       {437, "Slots"},
                                       {438, "Video Poker"}}}};
} // namespace

GamesDropList::GamesDropList(CasinoStatsTab* page) : CasinoDropList(kMenus), page(page) {}

// The id is not passed on; the page is only told that the choice changed.
void GamesDropList::ItemChosen(int32_t)
{
    page->ShowSelected();
}
