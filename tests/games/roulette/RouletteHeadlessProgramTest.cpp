// The roulette table in the built program, headless, with Ann signed in from her player file:
// she walks to the $5 table from the Games menu, clicks chips onto the felt, takes one back with
// the right button and presses Spin; then she answers each turn with Enter while the computers
// play round after round. Without any art or sound the table, opened directly, plays on.
#include "tests/support/ProgramCopy.h"
#include "tests/support/SignedInPlayer.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using test_support::CountOf;
using test_support::ProgramCopy;

// The felt beside the layout, where no box lies.
constexpr uint8_t kFelt[3] = {20, 110, 50};
constexpr uint8_t kAnnsChip[3] = {40, 160, 40};
constexpr uint8_t kWheel[3] = {120, 60, 20};

bool HasColour(const test_support::PngImage& image, uint32_t x, uint32_t y, const uint8_t (&rgb)[3])
{
    const uint8_t* pixel = &image.rgb[(y * image.width + x) * 3];
    return pixel[0] == rgb[0] && pixel[1] == rgb[1] && pixel[2] == rgb[2];
}

std::string Script()
{
    std::string input = "200 down left 32 460\n250 up left 32 460\n" // Games
                        "400 move 60 340\n1200 move 180 340\n"       // Roulette
                        "1400 move 190 369\n"                        // $5 - $1,000
                        "1600 down left 190 369\n1650 up left 190 369\n"
                        "59000 down left 501 452\n59050 up left 501 452\n"   // the $5 chip
                        "60000 down left 125 142\n60050 up left 125 142\n"   // on 5
                        "60500 down left 158 142\n60550 up left 158 142\n"   // on 8
                        "61000 down left 125 142\n61050 up left 125 142\n"   // on 5 again
                        "61500 down right 125 142\n61550 up right 125 142\n" // one back
                        "63000 down left 98 403\n63050 up left 98 403\n";    // Spin
    for (int32_t ms = 70000; ms < 700000; ms += 2000)
        input += std::to_string(ms) + " char 13\n";
    return input;
}

TEST(RouletteHeadlessProgramTest, ASignedInPlayerBetsWithTheMouseAndTheTablePlaysOn)
{
    for (const bool art : {true, false})
    {
        ProgramCopy copy(true);
        // Without pictures nothing can be clicked: the table is opened directly and its
        // computers play.
        if (!art)
        {
            copy.Folder().Write("VELMORA.PRF", test_support::EmptyPackage());
            copy.Folder().Write("VELMORA.INI", "[Settings]\nRoom=5\n");
        }
        copy.Folder().Write("user0.log", test_support::SignedInPlayerFile());
        copy.Folder().Write("input.txt", Script());
        const test_support::Outcome outcome = copy.Run(
            {"--headless", "--seed", "7", "--input", "input.txt", "--frames", "40000", "--dump",
             "3720:bets.png", "--dump", "3950:spin.png", "--dump", "39999:last.png"},
            {{"TAVRIN_TRACE", "1"}});
        EXPECT_EQ(outcome.exitCode, 0) << "art " << art;
        EXPECT_GE(CountOf(outcome.errors, "Setting next state to: ROULETTE_NEW_GAME"), 30)
            << "art " << art;
        EXPECT_TRUE(copy.ReadPicture("last.png"));
        if (!art)
            continue;
        const auto bets = copy.ReadPicture("bets.png");
        const auto spin = copy.ReadPicture("spin.png");
        ASSERT_TRUE(bets && spin);
        EXPECT_TRUE(HasColour(*bets, 121, 141, kAnnsChip)) << "a chip left on 5";
        EXPECT_TRUE(HasColour(*bets, 154, 141, kAnnsChip)) << "a chip on 8";
        EXPECT_TRUE(HasColour(*bets, 20, 300, kFelt));
        EXPECT_TRUE(HasColour(*spin, 300, 200, kWheel)) << "the wheel turns";
    }
}
} // namespace
