#include "tests/support/ProgramCopy.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using test_support::CountOf;
using test_support::ProgramCopy;

// Games > Poker > the draw game (its row of the Poker menu) > $5 - $10 from the table's menu
// bar, each menu given time to open, then a deal by D each second.
constexpr int32_t kFiveCardDrawY = 445;
constexpr int32_t kLowballY = 465;

bool HasColour(const test_support::PngImage& image, uint8_t red, uint8_t green, uint8_t blue)
{
    for (size_t i = 0; i + 2 < image.rgb.size(); i += 3)
        if (image.rgb[i] == red && image.rgb[i + 1] == green && image.rgb[i + 2] == blue)
            return true;
    return false;
}

std::string Input(int32_t gameItemY, int32_t milliseconds)
{
    const std::string y = std::to_string(gameItemY);
    std::string input =
        "1000 down left 44 465\n1050 up left 44 465\n1200 move 60 360\n"
        "1800 move 160 360\n2400 move 200 360\n2700 move 200 400\n3000 move 200 " +
        y + "\n3600 move 280 " + y + "\n4200 move 300 " + y +
        "\n4500 move 300 420\n4800 move 300 405\n5000 down left 300 405\n5050 up left 300 405\n";
    for (int32_t ms = 7000; ms < milliseconds; ms += 1000)
        input += std::to_string(ms) + " char 68\n";
    return input;
}

// The program started at the poker table takes the casino draw tables from its own menus and
// plays their hands to the end, dealing by D: with the placeholder art (the draw's card backs
// show mid-hand) and with no art or sound at all. The computer seats bet, draw and show down
// through the draw flow; starting at the table seats no human.
TEST(DrawProgramTest, TheCasinoDrawTablesPlayFromTheMenus)
{
    struct Case
    {
        int32_t itemY;
        bool art;
    };
    for (const Case c :
         {Case{kFiveCardDrawY, true}, Case{kLowballY, true}, Case{kFiveCardDrawY, false}})
    {
        SCOPED_TRACE(c.itemY);
        ProgramCopy copy(true);
        if (!c.art)
            copy.Folder().Write("VELMORA.PRF", test_support::EmptyPackage());
        copy.Folder().Write("VELMORA.INI", "[Settings]\nRoom=4\nGamma=1\n");
        copy.Folder().Write("input.txt", Input(c.itemY, 120'000));
        const test_support::Outcome outcome =
            copy.Run({"--headless", "--seed", "11", "--input", "input.txt", "--frames", "7200",
                      "--dump", "2000:mid.png"},
                     {{"TAVRIN_TRACE", "1"}});
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_GE(CountOf(outcome.errors, "POKER ROOM: state hand over"), 3);
        const auto mid = copy.ReadPicture("mid.png");
        ASSERT_TRUE(mid);
        if (c.art)
        {
            EXPECT_TRUE(HasColour(*mid, 40, 60, 150)) << "card backs";
        }
    }
}
} // namespace
