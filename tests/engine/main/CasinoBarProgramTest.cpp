// The casino's bar played by the mouse in the built program, headless, with the placeholder
// art: a table chosen from the Games menu, left by the Exit menu, and the program quit by the
// Exit button in the lobby.

#include "tests/support/ProgramCopy.h"
#include "tests/support/SignedInPlayer.h"

#include <gtest/gtest.h>

namespace
{
namespace fs = std::filesystem;

// The $5 chip of the table's chip selector, red where the lobby shows nothing.
constexpr uint32_t kChipX = 502;
constexpr uint32_t kChipY = 452;

bool IsRed(const test_support::PngImage& image, uint32_t x, uint32_t y)
{
    const uint8_t* pixel = &image.rgb[(y * image.width + x) * 3];
    return pixel[0] > 100 && pixel[1] < 100 && pixel[2] < 100;
}

TEST(CasinoBarProgramTest, ATableIsChosenLeftAndTheProgramQuitByTheBar)
{
    test_support::ProgramCopy program;
    const test_support::TemporaryFolder& folder = program.Folder();
    fs::copy_file(fs::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF", folder.Path() / "VELMORA.PRF");
    folder.Write("user0.log", test_support::SignedInPlayerFile());
    folder.Write("input.txt", "200 down left 32 460\n" // Games
                              "250 up left 32 460\n"
                              "400 move 60 440\n" // Blackjack, whose stakes open
                              "1200 move 200 440\n"
                              "1400 move 200 405\n" // $5 - $1,000
                              "1600 down left 200 405\n"
                              "1650 up left 200 405\n"
                              "3000 down left 190 465\n" // Exit
                              "3050 up left 190 465\n"
                              "3300 down left 210 440\n" // Leave Blackjack
                              "3350 up left 210 440\n"
                              "5000 down left 190 465\n" // Exit, away from the table
                              "5050 up left 190 465\n"
                              "answer yes\n");
    const test_support::Outcome outcome =
        program.Run({"--headless", "--input", "input.txt", "--dump", "150:table.png", "--dump",
                     "250:lobby.png", "--dump", "900:late.png"});
    // The picture asked for late never comes, which fails the run: the program had ended after
    // the closing room's five seconds.
    EXPECT_EQ(outcome.exitCode, 1) << outcome.errors;
    EXPECT_NE(outcome.errors.find("late.png never came due"), std::string::npos) << outcome.errors;
    const auto table = program.ReadPicture("table.png");
    const auto lobby = program.ReadPicture("lobby.png");
    ASSERT_TRUE(table && lobby) << outcome.errors;
    EXPECT_TRUE(IsRed(*table, kChipX, kChipY)) << "the table shows its chips";
    EXPECT_FALSE(IsRed(*lobby, kChipX, kChipY)) << "the lobby has none";
    EXPECT_NE(outcome.errors.find("Are you sure you want to quit"), std::string::npos)
        << outcome.errors;
    EXPECT_FALSE(fs::exists(folder.Path() / "late.png"))
        << "the closing room ended the program after its five seconds";
}
} // namespace
