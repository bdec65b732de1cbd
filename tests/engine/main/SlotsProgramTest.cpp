// The slots room in the built program, headless, with the placeholder art: a machine chosen
// from the Games menu shows its face, and the middle reel comes up on its last stop.

#include "tests/support/ProgramCopy.h"
#include "tests/support/SignedInPlayer.h"

#include <gtest/gtest.h>

namespace
{
namespace fs = std::filesystem;

bool HasColour(const test_support::PngImage& image, uint32_t x, uint32_t y, uint8_t red,
               uint8_t green, uint8_t blue)
{
    const uint8_t* pixel = &image.rgb[(y * image.width + x) * 3];
    return pixel[0] == red && pixel[1] == green && pixel[2] == blue;
}

TEST(SlotsProgramTest, AMachineChosenFromTheMenuShowsItsReels)
{
    test_support::ProgramCopy program;
    const test_support::TemporaryFolder& folder = program.Folder();
    fs::copy_file(fs::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF", folder.Path() / "VELMORA.PRF");
    folder.Write("user0.log", test_support::SignedInPlayerFile());
    folder.Write("input.txt", "200 down left 32 460\n" // Games
                              "250 up left 32 460\n"
                              "400 move 60 318\n" // Slots
                              "1200 move 180 318\n"
                              "1400 move 180 250\n" // Gone Fishin'
                              "2000 move 300 252\n"
                              "2600 move 300 272\n" // $1 Machine
                              "2800 down left 300 272\n"
                              "2850 up left 300 272\n"
                              "3300 down left 450 325\n" // the coin slot, with an empty bank
                              "3350 up left 450 325\n");
    const test_support::Outcome outcome = program.Run(
        {"--headless", "--input", "input.txt", "--dump", "3500:machine.png", "--frames", "3600"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    const auto machine = program.ReadPicture("machine.png");
    ASSERT_TRUE(machine) << outcome.errors;
    // The first machine's middle strip reads 4, 1, 2 from its stop 19 down.
    EXPECT_TRUE(HasColour(*machine, 300, 200, 230, 120, 30));
    EXPECT_TRUE(HasColour(*machine, 300, 236, 230, 230, 60));
    EXPECT_TRUE(HasColour(*machine, 300, 282, 60, 200, 60));
}
} // namespace
