#include "tests/support/ProgramCopy.h"
#include "tests/support/SignedInPlayer.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace
{
using test_support::CountOf;
using test_support::ProgramCopy;

// The program started at the pai gow table plays round after round with four computer seats
// and the player pressing Enter at the round-over box now and then, with the placeholder art
// and with none at all: fifty rounds and more.
TEST(PaigowHeadlessProgramTest, RoomThreePlaysRoundAfterRoundByItself)
{
    for (const bool art : {true, false})
    {
        ProgramCopy copy(true);
        if (!art)
            copy.Folder().Write("VELMORA.PRF", test_support::EmptyPackage());
        copy.Folder().Write("VELMORA.INI", "[Settings]\nRoom=3\n");
        // Enter every two seconds answers the round-over box's Continue.
        std::string input;
        for (int32_t ms = 1000; ms < 3'400'000; ms += 2000)
            input += std::to_string(ms) + " char 13\n";
        copy.Folder().Write("input.txt", input);
        const test_support::Outcome outcome =
            copy.Run({"--headless", "--input", "input.txt", "--frames", "200000", "--dump",
                      "199999:last.png"},
                     {{"TAVRIN_TRACE", "1"}});
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_GE(CountOf(outcome.errors, "First deal to = "), 50) << "art " << art;
        EXPECT_TRUE(copy.ReadPicture("last.png"));
    }
}

bool HasColour(const test_support::PngImage& image, uint32_t x, uint32_t y,
               std::array<uint8_t, 3> rgb)
{
    const uint8_t* pixel = &image.rgb[(y * image.width + x) * 3];
    return pixel[0] == rgb[0] && pixel[1] == rgb[1] && pixel[2] == rgb[2];
}

// Where the human's seven cards lie, left to right: the strips a click reaches.
int32_t CardX(int32_t card)
{
    return card < 6 ? 338 + 16 * card : 440;
}

std::string Click(int32_t ms, int32_t x, int32_t y)
{
    return std::to_string(ms) + " down left " + std::to_string(x) + " " + std::to_string(y) + "\n" +
           std::to_string(ms + 50) + " up left " + std::to_string(x) + " " + std::to_string(y) +
           "\n";
}

// Ann walks to the $5 table, bets with the $5 chip, tries the ace and the joker as her two-card
// hand (illegal: the pair would beat the five cards), answers the box and sets the two threes.
// After that she bets with Space, tries pairs of cards until one is legal and presses Enter for
// the next hand, round after round.
std::string HumanScript()
{
    constexpr std::pair<int32_t, int32_t> kPairs[] = {{5, 6}, {4, 6}, {4, 5}, {3, 6}, {2, 6},
                                                      {3, 5}, {1, 6}, {0, 6}, {2, 5}, {3, 4}};
    constexpr int32_t kBoxOk[2] = {329, 286};
    std::string input = Click(200, 32, 460) + "400 move 60 380\n1200 move 180 380\n" +
                        "1400 move 190 405\n" + Click(1600, 190, 405) + Click(60000, 501, 452) +
                        Click(61000, 376, 221) + Click(90000, CardX(0), 300) +
                        Click(91000, CardX(1), 300) + Click(92000, kBoxOk[0], kBoxOk[1]) +
                        Click(94000, CardX(5), 300) + Click(95000, CardX(6), 300);
    int32_t next = 0;
    for (int32_t ms = 110000; ms < 3'300'000; ms += 3000, ++next)
    {
        const auto [first, second] = kPairs[next % std::size(kPairs)];
        input += std::to_string(ms) + " char 32\n" + Click(ms + 500, CardX(first), 300) +
                 Click(ms + 1000, CardX(second), 300) + Click(ms + 1500, kBoxOk[0], kBoxOk[1]) +
                 std::to_string(ms + 2000) + " char 13\n";
    }
    return input;
}

TEST(PaigowHeadlessProgramTest, ASignedInPlayerBetsAndSetsHandsWithTheMouse)
{
    constexpr std::array<uint8_t, 3> kFelt = {0, 80, 60};
    constexpr std::array<uint8_t, 3> kHumanChip = {40, 80, 200};
    constexpr std::array<uint8_t, 3> kCardBack = {40, 60, 150};
    constexpr std::array<uint8_t, 3> kWin = {0, 128, 0};
    constexpr std::array<uint8_t, 3> kLose = {128, 0, 0};
    constexpr std::array<uint8_t, 3> kDialogStrip = {40, 40, 120};
    // Ann's pai gow options with the round-over box's Continue button and the dealer's voice on.
    constexpr size_t kPaigowBlock = 4096 + 3 * 256;
    std::string file = test_support::SignedInPlayerFile();
    file[kPaigowBlock + 4] = 1;
    file[kPaigowBlock + 6] = 1;
    ProgramCopy copy(true);
    copy.Folder().Write("user0.log", file);
    copy.Folder().Write("input.txt", HumanScript());
    const test_support::Outcome outcome =
        copy.Run({"--headless",      "--seed",           "7",
                  "--input",         "input.txt",        "--frames",
                  "200000",          "--dump",           "3700:bet.png",
                  "--dump",          "4100:deal.png",    "--dump",
                  "5430:chosen.png", "--dump",           "5600:refused.png",
                  "--dump",          "5850:settled.png", "--dump",
                  "6300:next.png",   "--dump",           "199999:last.png"},
                 {{"TAVRIN_TRACE", "1"}});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_GE(CountOf(outcome.errors, "First deal to = "), 50);
    // Each of the human's hand-setting turns gives the tutor's analysis.
    EXPECT_GE(CountOf(outcome.errors, "Paigow Tutorial: handType "), 50);
    // The dealer speaks his opening and his own hand's lines, and the round never waits on them.
    EXPECT_GE(CountOf(outcome.errors, "Dealer playing sync: 52050 sub"), 50);
    EXPECT_GT(CountOf(outcome.errors, "Dealer playing sync: 52275 sub") +
                  CountOf(outcome.errors, "Dealer playing sync: 52300 sub"),
              0);
    const auto bet = copy.ReadPicture("bet.png");
    const auto deal = copy.ReadPicture("deal.png");
    const auto chosen = copy.ReadPicture("chosen.png");
    const auto refused = copy.ReadPicture("refused.png");
    const auto settled = copy.ReadPicture("settled.png");
    const auto next = copy.ReadPicture("next.png");
    ASSERT_TRUE(bet && deal && chosen && refused && settled && next &&
                copy.ReadPicture("last.png"));
    EXPECT_TRUE(HasColour(*bet, 375, 224, kHumanChip)) << "the chip on Ann's circle";
    EXPECT_TRUE(HasColour(*deal, 200, 300, kCardBack)) << "cards dealt face down";
    // The chosen ace drops 25 pixels; refused with the joker, it is back in the row.
    EXPECT_TRUE(HasColour(*chosen, 335, 275, kFelt));
    EXPECT_TRUE(HasColour(*chosen, 335, 345, {255, 255, 255}));
    EXPECT_TRUE(HasColour(*refused, 335, 275, {255, 255, 255}));
    EXPECT_TRUE(HasColour(*refused, 335, 345, kFelt));
    EXPECT_TRUE(HasColour(*settled, 345, 312, kWin) || HasColour(*settled, 345, 312, kLose))
        << "a result marker on Ann's five cards";
    EXPECT_TRUE(HasColour(*next, 380, 362, kDialogStrip)) << "the round-over box waits";
}
} // namespace
