// The craps table in the built program, headless, with Ann signed in from her player file: she
// walks to the $5 table from the Games menu, puts a $5 chip on the pass line and presses Done;
// then Enter answers her turns and the dice question, and R throws the dice when she shoots.
// Without any art or sound the table, opened directly, plays on with its computers.
#include "tests/support/ProgramCopy.h"
#include "tests/support/SignedInPlayer.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using test_support::CountOf;
using test_support::ProgramCopy;

std::string Script()
{
    std::string input = "200 down left 32 460\n250 up left 32 460\n" // Games
                        "400 move 60 420\n1200 move 180 420\n"       // Craps
                        "1400 move 190 405\n"                        // $5 - $1,000
                        "1600 down left 190 405\n1650 up left 190 405\n"
                        "90000 down left 501 452\n90050 up left 501 452\n" // the $5 chip
                        "91000 down left 498 134\n91050 up left 498 134\n" // the pass line
                        "93000 down left 82 408\n93050 up left 82 408\n";  // Done
    for (int32_t ms = 100000; ms < 1'000'000; ms += 1000)
        input += std::to_string(ms) + " char 13\n" + std::to_string(ms + 500) + " char 82\n";
    return input;
}

bool HasColour(const test_support::PngImage& image, uint32_t x, uint32_t y, uint8_t red,
               uint8_t green, uint8_t blue)
{
    const uint8_t* pixel = &image.rgb[(y * image.width + x) * 3];
    return pixel[0] == red && pixel[1] == green && pixel[2] == blue;
}

TEST(CrapsHeadlessProgramTest, ASignedInPlayerBetsTheLineAndShootsInTurn)
{
    for (const bool art : {true, false})
    {
        ProgramCopy copy(true);
        copy.Folder().Write("user0.log", test_support::SignedInPlayerFile());
        if (!art)
        {
            copy.Folder().Write("VELMORA.PRF", test_support::EmptyPackage());
            copy.Folder().Write("VELMORA.INI", "[Settings]\nRoom=1\n");
        }
        copy.Folder().Write("input.txt", Script());
        const test_support::Outcome outcome =
            copy.Run({"--headless", "--seed", "7", "--input", "input.txt", "--frames", "60000",
                      "--dump", "5700:line.png", "--dump", "59999:last.png"},
                     {{"TAVRIN_TRACE", "1"}});
        EXPECT_EQ(outcome.exitCode, 0) << "art " << art;
        EXPECT_GE(CountOf(outcome.errors, "Processing state: CRAPS_BEFORE_NEXT_ROUND"), 100)
            << "art " << art;
        EXPECT_TRUE(copy.ReadPicture("last.png"));
        if (!art)
            continue;
        // Ann sits at seat 3, and the dice come round to her.
        EXPECT_GE(CountOf(outcome.errors, "rolls for shooter 3"), 1);
        const auto line = copy.ReadPicture("line.png");
        ASSERT_TRUE(line);
        EXPECT_TRUE(HasColour(*line, 257, 290, 200, 30, 30)) << "her chip on the pass line";
    }
}
} // namespace
