// Every item of the bar's menus against its box, measured with the built placeholder fonts the
// items are drawn in (normal, highlighted and disabled): the text starts 10 pixels in and must
// end inside the item, clear of a sub-menu's arrow.
#include "casino/CasinoMenuTable.h"
#include "engine/kel/kelFontData.h"
#include "engine/platform/PRF.h"
#include "engine/platform/UniHandle.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
constexpr int32_t kTextOffset = 10; // where an item's text starts
constexpr int32_t kArrowInset = 8;  // where a sub-menu's arrow starts, from the item's right
constexpr int32_t kArrowGap = 2;
constexpr int32_t kItemFonts[] = {37, 48, 50};

kelFontData BuiltFont(PRF& package, int32_t number)
{
    kelFontData font;
    UniHandle* block = nullptr;
    uint32_t size = 0;
    package.Load("FONT", static_cast<uint32_t>(number), &block, &size);
    if (block)
    {
        font.Read(static_cast<const uint8_t*>(block->Lock()), size);
        block->Unlock();
        delete block;
    }
    return font;
}

int32_t WidthOf(const kelFontData& font, const char* text)
{
    int32_t width = 0;
    for (const char* c = text; *c != '\0'; ++c)
        width += font.Advance(static_cast<uint8_t>(*c));
    return width;
}

TEST(MenuTextFitTest, EveryItemOfEveryBarMenuFitsItsBoxInEveryLook)
{
    PRF package;
    package.Open((std::string(TAVRIN_PROGRAM_DIR) + "/VELMORA.PRF").c_str(), "rb");
    ASSERT_TRUE(package.IsOpen());
    int32_t measured = 0;
    for (const int32_t number : kItemFonts)
    {
        const kelFontData font = BuiltFont(package, number);
        ASSERT_GT(WidthOf(font, "M"), 0) << "font " << number;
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
                EXPECT_LE(WidthOf(font, entry.text), room)
                    << "\"" << entry.text << "\" of menu " << menu->menuNumber << " in font "
                    << number;
                ++measured;
            }
        }
    }
    EXPECT_GT(measured, 0);
}
} // namespace
