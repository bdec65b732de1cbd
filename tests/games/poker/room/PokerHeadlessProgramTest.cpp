#include "tests/support/ProgramCopy.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using test_support::CountOf;
using test_support::ProgramCopy;

// Every second one of the ways to deal: D, space, and a click on the Deal button; half a second
// later C, which checks or calls when the hand asks the human to bet.
std::string DealingInput(int32_t milliseconds)
{
    std::string input;
    for (int32_t ms = 1000, turn = 0; ms < milliseconds; ms += 1000, ++turn)
    {
        input += std::to_string(ms + 500) + " char 67\n";
        switch (turn % 3)
        {
            case 0:
                input += std::to_string(ms) + " char 68\n";
                break;
            case 1:
                input += std::to_string(ms) + " char 32\n";
                break;
            default:
                input += std::to_string(ms) + " down left 300 265\n";
                input += std::to_string(ms + 50) + " up left 300 265\n";
                break;
        }
    }
    return input;
}

bool HasColour(const test_support::PngImage& image, uint8_t red, uint8_t green, uint8_t blue)
{
    for (size_t i = 0; i + 2 < image.rgb.size(); i += 3)
        if (image.rgb[i] == red && image.rgb[i + 1] == green && image.rgb[i + 2] == blue)
            return true;
    return false;
}

// The program started at the poker table deals hand after hand by D, space and the Deal
// button, with the placeholder art (the computers' card backs show mid-hand) and with no art or
// sound at all.
TEST(PokerHeadlessProgramTest, RoomFourDealsHandAfterHand)
{
    for (const bool art : {true, false})
    {
        ProgramCopy copy(true);
        if (!art)
            copy.Folder().Write("VELMORA.PRF", test_support::EmptyPackage());
        copy.Folder().Write("VELMORA.INI", "[Settings]\nRoom=4\nGamma=1\n");
        copy.Folder().Write("input.txt", DealingInput(600'000));
        const test_support::Outcome outcome =
            copy.Run({"--headless", "--seed", "11", "--input", "input.txt", "--frames", "36000",
                      "--dump", "1500:mid.png"},
                     {{"TAVRIN_TRACE", "1"}});
        EXPECT_EQ(outcome.exitCode, 0) << "art " << art;
        EXPECT_GE(CountOf(outcome.errors, "POKER ROOM: state deal dialog"), 10) << "art " << art;
        const auto mid = copy.ReadPicture("mid.png");
        ASSERT_TRUE(mid) << "art " << art;
        if (art)
        {
            EXPECT_TRUE(HasColour(*mid, 40, 60, 150)) << "card backs";
        }
    }
}
} // namespace
