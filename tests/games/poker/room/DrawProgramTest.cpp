#include "tests/support/ProgramCopy.h"
#include "tests/support/SignedInPlayer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace
{
using test_support::CountOf;
using test_support::ProgramCopy;

// Rows of 5 Card Draw and 5 Card Draw Lowball in the Poker menu.
constexpr int32_t kFiveCardDrawY = 445;
constexpr int32_t kLowballY = 465;
// The Games button of the table's bar and of the lobby's.
constexpr const char* kTableGames = " 44 465\n";
constexpr const char* kLobbyGames = " 32 460\n";
constexpr int32_t kPlayFrom = 7000;

bool HasColour(const test_support::PngImage& image, uint8_t red, uint8_t green, uint8_t blue)
{
    for (size_t i = 0; i + 2 < image.rgb.size(); i += 3)
        if (image.rgb[i] == red && image.rgb[i + 1] == green && image.rgb[i + 2] == blue)
            return true;
    return false;
}

// Games > Poker > the draw game > $5 - $10, each menu given time to open.
std::string ChooseTable(const char* games, int32_t gameItemY)
{
    const std::string y = std::to_string(gameItemY);
    return std::string("1000 down left") + games + "1050 up left" + games +
           "1200 move 60 360\n1800 move 160 360\n2400 move 200 360\n2700 move 200 400\n"
           "3000 move 200 " +
           y + "\n3600 move 280 " + y + "\n4200 move 300 " + y +
           "\n4500 move 300 420\n4800 move 300 405\n5000 down left 300 405\n"
           "5050 up left 300 405\n";
}

// A deal by D each second.
std::string Dealing(int32_t milliseconds)
{
    std::string input;
    for (int32_t ms = kPlayFrom; ms < milliseconds; ms += 1000)
        input += std::to_string(ms) + " char 68\n";
    return input;
}

// A quarter second apart, round and round: deal, a click on the play dialog's Check/Call, a
// card marked for the draw by its key, Enter (the discard or bet dialog's OK), Raise or Open by
// its key with a chip of the bet dialog, and space.
std::string Playing(int32_t milliseconds)
{
    constexpr const char* kCall = " 271 220\n";
    std::string input;
    for (int32_t ms = kPlayFrom, turn = 0; ms < milliseconds; ms += 250, ++turn)
    {
        const std::string at = std::to_string(ms);
        switch (turn % 6)
        {
            case 0:
                input += at + " char 68\n";
                break;
            case 1:
                input += at + " down left" + kCall + std::to_string(ms + 50) + " up left" + kCall;
                break;
            case 2:
                input += at + " char 49\n";
                break;
            case 3:
                input += at + " char 13\n";
                break;
            case 4:
                input += at + " char 82\n" + at + " char 50\n";
                break;
            default:
                input += at + " char 32\n";
                break;
        }
    }
    return input;
}

// The run's hands end and the draw's card backs show mid-hand. The menus are chosen by their
// pictures' click shapes, so these runs need the placeholder art; the program's run without any
// is the poker room's own test.
void ExpectHandsPlayed(ProgramCopy& copy, const std::string& input)
{
    copy.Folder().Write("input.txt", input);
    const test_support::Outcome outcome =
        copy.Run({"--headless", "--seed", "13", "--input", "input.txt", "--frames", "9000",
                  "--dump", "900:mid.png"},
                 {{"TAVRIN_TRACE", "1"}});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_GE(CountOf(outcome.errors, "POKER ROOM: state hand over"), 3);
    const auto mid = copy.ReadPicture("mid.png");
    ASSERT_TRUE(mid);
    EXPECT_TRUE(HasColour(*mid, 40, 60, 150)) << "card backs";
}

// The program started at the poker table takes the casino draw tables from its own menus and
// plays their hands to the end, dealing by D; starting at the table seats no human, so the
// computers bet, draw and show down alone.
TEST(DrawProgramTest, TheCasinoDrawTablesPlayFromTheMenus)
{
    for (const int32_t itemY : {kFiveCardDrawY, kLowballY})
    {
        SCOPED_TRACE(itemY);
        ProgramCopy copy(true);
        copy.Folder().Write("VELMORA.INI", "[Settings]\nRoom=4\nGamma=1\n");
        ExpectHandsPlayed(copy, ChooseTable(kTableGames, itemY) + Dealing(120'000));
    }
}

// The signed-in player takes a casino draw table from the lobby's menus and plays whole hands by
// clicks and keys: the play dialog's Check/Call clicked, Raise by its key with a chip and OK,
// cards marked for the draw and the discard dialog's OK.
TEST(DrawProgramTest, ThePlayerPlaysDrawHandsByClicksAndKeys)
{
    namespace fs = std::filesystem;
    for (const int32_t itemY : {kFiveCardDrawY, kLowballY})
    {
        SCOPED_TRACE(itemY);
        ProgramCopy copy;
        fs::copy_file(fs::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF",
                      copy.Folder().Path() / "VELMORA.PRF");
        copy.Folder().Write("user0.log", test_support::SignedInPlayerFile());
        ExpectHandsPlayed(copy, ChooseTable(kLobbyGames, itemY) + Playing(150'000));
    }
}
} // namespace
