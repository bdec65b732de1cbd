// The path a player walks in the built program, headless, from a start with no player file and
// no settings file: the sign-in, the map, a table, back to the lobby, the credits, and out
// through the closing room. Each step's frame is dumped and looked at.
#include "casino/files/PlayerFile.h"
#include "casino/files/PlayerRecord.h"
#include "tests/casino/FirstStartWalk.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace
{
namespace fs = std::filesystem;

// The dialog is centred above the bar: its OK at (419, 370), its bank box at (374, 323). The
// map's region of the blackjack area lies at (527, 423); that area's first $5 blackjack table at
// (470, 38). The bar's Help is at (160, 460), its Credits item at (200, 418), Exit at
// (190, 465) and a table's "Leave" item at (210, 440).
constexpr const char* kWalk = "answer ok\n"
                              "1000 char 90\n1100 char 101\n1200 char 100\n" // "Zed"
                              "1500 down left 374 323\n1550 up left 374 323\n"
                              "1700 char 50\n1800 char 53\n1900 char 48\n2000 char 48\n"
                              "2300 move 419 370\n2400 down left 419 370\n2450 up left 419 370\n"
                              "3000 move 527 423\n3100 down left 527 423\n3150 up left 527 423\n"
                              "3800 move 470 38\n3900 down left 470 38\n3950 up left 470 38\n"
                              "5000 down left 190 465\n5050 up left 190 465\n"
                              "5300 down left 210 440\n5350 up left 210 440\n"
                              "6500 down left 160 460\n6550 up left 160 460\n"
                              "6700 move 200 418\n6800 down left 200 418\n6850 up left 200 418\n"
                              "8500 char 32\n"
                              "9500 down left 190 465\n9550 up left 190 465\n"
                              "answer yes\n";

constexpr test_support::FrameDump kDumps[] = {
    {"170", "signed.png"},  {"210", "area.png"},     {"270", "table.png"}, {"360", "back.png"},
    {"450", "credits.png"}, {"480", "scrolled.png"}, {"540", "lobby.png"}, {"620", "closing.png"}};

bool SamePicture(const test_support::PngImage& a, const test_support::PngImage& b)
{
    return a.rgb == b.rgb;
}

TEST(LobbyWalkProgramTest, FromAFirstStartToATableAndOutThroughTheClosingRoom)
{
    test_support::ProgramCopy program(true);
    const fs::path folder = program.Folder().Path();
    const test_support::Outcome outcome = test_support::RunFirstStartWalk(program, kWalk, kDumps);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_NE(outcome.errors.find("[Invalid Name]"), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find("Are you sure you want to quit"), std::string::npos);

    PlayerRecord zed;
    const std::string bytes = test_support::ReadFile(folder / "user0.log");
    ASSERT_TRUE(zed.Read(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_STREQ(zed.name, "Zed");
    EXPECT_EQ(zed.bank.dollars, 2500);
    EXPECT_NE(test_support::ReadFile(folder / "VELMORA.INI").find("LastLogin=Zed"),
              std::string::npos);

    const std::vector<test_support::PngImage> frames = test_support::ReadDumps(program, kDumps);
    ASSERT_EQ(frames.size(), std::size(kDumps));
    EXPECT_FALSE(SamePicture(frames[0], frames[1])) << "the map walked to another area";
    EXPECT_FALSE(SamePicture(frames[1], frames[2])) << "the table's room";
    EXPECT_FALSE(SamePicture(frames[2], frames[3])) << "back in the lobby";
    EXPECT_FALSE(SamePicture(frames[4], frames[5])) << "the credits scroll";
    EXPECT_FALSE(SamePicture(frames[5], frames[6])) << "a key went back to the lobby";
    EXPECT_FALSE(SamePicture(frames[6], frames[7])) << "the closing picture";
}
} // namespace
