/*
 * Supplies the rule menus to the drop list base and passes each choice on to the page, together
 * with the list's own index. The index plays no part in building the list: the constructor hands
 * the base the whole table.
 */
#include "casino/dialogs/SetupTabDropList.h"

#include "casino/dialogs/CasinoSetupTab.h"
#include "engine/kel/MenuDataRecord.h"

namespace
{
constexpr int32_t kItemHeight = 14;
constexpr int32_t kFont = 37;
constexpr int32_t kPlace = MenuDataRecord::kDefaultPlace;

// In each menu here the items are numbered on from the menu's own number without gaps, and no
// number occurs twice in the table. Item 209 of menu 206 is thus the third, since 209 - 206 = 3,
// and reads "4". Keep this when adding items.
constexpr MenuDataRecord kMenus[] = {
    {200,
     121,
     kItemHeight,
     kFont,
     0,
     kPlace,
     kPlace,
     {{201, "Las Vegas Strip"},
      {202, "Downtown Vegas"},
      {203, "Atlantic City"},
      {204, "Reno"},
      {205, "Custom"}}},
    {206,
     91,
     kItemHeight,
     kFont,
     0,
     kPlace,
     kPlace,
     {{207, "1"}, {208, "2"}, {209, "4"}, {210, "6"}}},
    {211,
     91,
     kItemHeight,
     kFont,
     0,
     kPlace,
     kPlace,
     {{212, "11 only"},
      {213, "10 & 11"},
      {214, "9, 10 & 11"},
      {215, "Hard Hands Only"},
      {216, "Anything"}}},
    {217, 91, kItemHeight, kFont, 0, kPlace, kPlace, {{218, "Late"}, {219, "Never"}}},
    {220,
     91,
     kItemHeight,
     kFont,
     0,
     kPlace,
     kPlace,
     {{221, "1 Time"}, {222, "3 Times"}, {223, "Never"}}},
    {233,
     91,
     kItemHeight,
     kFont,
     0,
     kPlace,
     kPlace,
     {{234, "1X"}, {235, "2X"}, {236, "3X"}, {237, "5X"}, {238, "10X"}}},
    {250,
     121,
     kItemHeight,
     kFont,
     0,
     kPlace,
     kPlace,
     {{251, "Texas Hold'em"},
      {252, "Omaha Hold'em"},
      {253, "Omaha Hold'em Hi-Lo"},
      {254, "7 Card Stud"},
      {255, "7 Card Stud Hi-Lo"},
      {256, "5 Card Draw"},
      {257, "5 Card Draw Lowball"}}},
};
} // namespace

SetupTabDropList::SetupTabDropList(CasinoSetupTab* page, int32_t index)
    : CasinoDropList(kMenus), page(page), index(index)
{
}

// The page needs both values: the index tells it which list was used, the id which item was
// picked.
void SetupTabDropList::ItemChosen(int32_t id)
{
    page->ListChosen(index, id);
}
