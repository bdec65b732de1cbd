// The poker dialogs' titles against their strips, measured with the built placeholder title font:
// the betting dialog names the game in its title, and the longest game name must fit beside
// "Betting (", for the engine cuts a title at the strip's end ("Betting (Omaha Hold'em").
#include "games/poker/room/MakePlayDialog.h"
#include "games/poker/table/PokerGame.h"
#include "tests/support/BuiltPackage.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using test_support::BuiltPackage;

constexpr int32_t kTitleFont = 32;
constexpr int32_t kTitleMargins = 20; // the dialog's title box is its width less these

TEST(DialogTitleFitTest, TheBettingTitleOfEveryGameFitsItsStrip)
{
    BuiltPackage package;
    ASSERT_TRUE(package.IsOpen());
    const kelFontData font = package.Font(kTitleFont);
    const int32_t room = package.PictureWidth(MakePlayDialog::kPicture) - kTitleMargins;
    ASSERT_GT(room, 0);
    for (int32_t variant = 0; variant <= PokerGame::kLastVariant; ++variant)
    {
        const std::string title = std::string("Betting (") + PokerGame::VariantName(variant) + ")";
        EXPECT_LE(BuiltPackage::WidthOf(font, title), room) << title;
    }
}
} // namespace
