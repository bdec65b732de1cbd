// Every item of the bar's menus against its box, measured with the built placeholder fonts the
// items are drawn in (normal, highlighted and disabled): the text starts 10 pixels in and must
// end inside the item, clear of a sub-menu's arrow.
#include "casino/room/CasinoMenuTable.h"
#include "tests/support/BuiltPackage.h"

#include <gtest/gtest.h>

namespace
{
using test_support::BuiltPackage;

constexpr int32_t kTextOffset = 10; // where an item's text starts
constexpr int32_t kArrowInset = 8;  // where a sub-menu's arrow starts, from the item's right
constexpr int32_t kArrowGap = 2;
constexpr int32_t kItemFonts[] = {37, 48, 50};

TEST(MenuTextFitTest, EveryItemOfEveryBarMenuFitsItsBoxInEveryLook)
{
    BuiltPackage package;
    ASSERT_TRUE(package.IsOpen());
    int32_t measured = 0;
    for (const int32_t number : kItemFonts)
    {
        const kelFontData font = package.Font(number);
        ASSERT_GT(BuiltPackage::WidthOf(font, "M"), 0) << "font " << number;
        for (const MenuDataRecord* menu = CasinoMenuTable();
             menu->menuNumber != MenuDataRecord::kEndOfTable; ++menu)
        {
            for (const MenuDataRecord::Entry& entry : menu->entries)
            {
                if (entry.id == MenuDataRecord::kEndOfEntries)
                    break;
                if (entry.id == MenuDataRecord::kSeparator)
                    continue;
                const bool arrow = entry.subMenu != MenuDataRecord::kNoSubMenu;
                const int32_t room =
                    menu->itemWidth - kTextOffset - (arrow ? kArrowInset + kArrowGap : 0);
                EXPECT_LE(BuiltPackage::WidthOf(font, entry.text), room)
                    << "\"" << entry.text << "\" of menu " << menu->menuNumber << " in font "
                    << number;
                ++measured;
            }
        }
    }
    EXPECT_GT(measured, 0);
}
} // namespace
