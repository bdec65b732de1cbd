/*
 * Builds the two menus of computer characters for a seat box and passes the chosen item on to that
 * box. The poker menu is derived from the full one at compile time, so a character is added or
 * renamed in one place.
 */
#include "casino/dialogs/PlayerDropList.h"

#include "casino/dialogs/CasinoPlayerBox.h"
#include "engine/kel/MenuDataRecord.h"

namespace
{
constexpr int32_t kItemWidth = 91;
constexpr int32_t kItemHeight = 14;
constexpr int32_t kFont = 37;

constexpr MenuDataRecord kMenu = {PlayerDropList::kMenu,
                                  kItemWidth,
                                  kItemHeight,
                                  kFont,
                                  0,
                                  MenuDataRecord::kDefaultPlace,
                                  MenuDataRecord::kDefaultPlace,
                                  {{CasinoPlayerBox::kRealPerson, "Real Person"},
                                   {MenuDataRecord::kSeparator},
                                   {301, "Anna"},
                                   {302, "Zoze"},
                                   {303, "Carlos"},
                                   {304, "Elayne"},
                                   {305, "Ethel"},
                                   {306, "Jasper"},
                                   {307, "Kathryn"},
                                   {308, "Leo"},
                                   {309, "Rebecca"},
                                   {310, "Rick"}}};
// The leading entries that poker leaves out: "Real Person" and the separator.
constexpr int32_t kPersonEntries = 2;

// Poker seats only computer characters: the same list without "Real Person" and its separator.
constexpr MenuDataRecord PokerMenu()
{
    // Starting from a copy keeps the item size, font and placement the same in both menus.
    MenuDataRecord record = kMenu;
    record.menuNumber = PlayerDropList::kPokerMenu;
    // Moves each entry up two places: Anna goes from entry 2 to 0 and Rick from 11 to 9. Stopping
    // two short of the end keeps the read inside the array.
    for (int32_t entry = 0; entry + kPersonEntries < MenuDataRecord::kEntryCount; ++entry)
        record.entries[entry] = kMenu.entries[entry + kPersonEntries];
    // The shift leaves the last two slots with their old contents, and blanking them keeps a full
    // menu from listing those entries twice. There is one line for each dropped entry, so a change
    // to kPersonEntries must be matched here.
    record.entries[MenuDataRecord::kEntryCount - kPersonEntries] = {};
    record.entries[MenuDataRecord::kEntryCount - 1] = {};
    return record;
}

constexpr MenuDataRecord kMenus[] = {kMenu, PokerMenu()};
} // namespace

PlayerDropList::PlayerDropList(CasinoPlayerBox* box) : CasinoDropList(kMenus), box(box) {}

// A character has the same id in both menus, 301 for Anna, so the box need not know which one was
// open.
void PlayerDropList::ItemChosen(int32_t id)
{
    box->ItemChosen(id);
}
