#include "tests/support/HeadlessFixture.h"
#include "tests/support/ProgramCopy.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using test_support::CountOf;
using test_support::PngImage;
using test_support::ProgramCopy;

using Pixel = std::array<uint8_t, 3>;
constexpr Pixel kFelt = {0, 128, 74};

Pixel At(const PngImage& image, int32_t x, int32_t y)
{
    const size_t at = (static_cast<size_t>(y) * image.width + x) * 3;
    return {image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
}

// The shoe, with the cut card showing once the shoe has passed its cut point.
constexpr int32_t kShoeX = 590;
constexpr int32_t kShoeY = 45;

// The program started in the blackjack room plays round after round with nobody at the keys,
// with the placeholder art and with none at all; the dealer's opening call starts each round.
// Every deal is animated, so the shoe shows the cut card once the cut card has come.
TEST(BjHeadlessProgramTest, RoomZeroPlaysHundredsOfRoundsByItself)
{
    for (const bool art : {true, false})
    {
        ProgramCopy copy(true);
        // A valid package holding nothing: the program starts, and no picture or sound is found.
        if (!art)
            copy.Folder().Write("VELMORA.PRF", test_support::EmptyPackage());
        copy.Folder().Write("VELMORA.INI", "[Settings]\nRoom=0\n");
        const test_support::Outcome outcome =
            copy.Run({"--headless", "--frames", "200000", "--dump", "199999:last.png"},
                     {{"TAVRIN_TRACE", "1"}});
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_GE(CountOf(outcome.errors, "Dealer playing sync: 52050"), 150) << "art " << art;
        const std::optional<PngImage> last = copy.ReadPicture("last.png");
        ASSERT_TRUE(last);
        if (art)
            EXPECT_NE(At(*last, kShoeX, kShoeY), kFelt);
    }
}

// The player signs in, walks to a $5 table and plays it with the mouse alone: a chip and a click
// on his circle bet, a drag down the felt hits, the action dialog's Stand stands, the insurance
// dialog's No declines and the round-over pause's Continue goes on. Places, on the screen: his
// circle (393, 320), the chip "5" (500, 452), the action dialog's Stand (352, 375), the
// insurance No (353, 281), Continue (303, 390).
TEST(BjHeadlessProgramTest, PlayerPlaysTheTableWithTheMouse)
{
    std::string script = "answer ok\n"
                         "1000 char 90\n1100 char 101\n1200 char 100\n"
                         "1500 down left 374 323\n1550 up left 374 323\n"
                         "1700 char 50\n1800 char 53\n1900 char 48\n2000 char 48\n"
                         "2300 move 419 370\n2400 down left 419 370\n2450 up left 419 370\n"
                         "3000 move 527 423\n3100 down left 527 423\n3150 up left 527 423\n"
                         "3800 move 470 38\n3900 down left 470 38\n3950 up left 470 38\n"
                         "5000 down left 500 452\n5050 up left 500 452\n";
    const auto click = [&](int32_t t, int32_t x, int32_t y)
    {
        script += std::to_string(t) + " down left " + std::to_string(x) + " " + std::to_string(y) +
                  "\n" + std::to_string(t + 30) + " up left " + std::to_string(x) + " " +
                  std::to_string(y) + "\n";
    };
    for (int32_t t = 5400; t < 150000; t += 1500)
    {
        click(t, 393, 320);
        script += std::to_string(t + 500) + " down left 320 120\n" + std::to_string(t + 530) +
                  " move 320 170\n" + std::to_string(t + 560) + " up left 320 220\n";
        click(t + 900, 352, 375);
        click(t + 1100, 353, 281);
        click(t + 1300, 303, 390);
    }
    ProgramCopy copy(true);
    const std::filesystem::path folder = copy.Folder().Path();
    std::filesystem::remove(folder / "VELMORA.INI");
    copy.Folder().Write("play.txt", script);
    std::vector<std::string> arguments = {"--headless", "--seed",   "7",   "--input",
                                          "play.txt",   "--frames", "9001"};
    constexpr int32_t kFirstDump = 300;
    constexpr int32_t kLastDump = 9000;
    constexpr int32_t kDumpStep = 20;
    for (int32_t frame = kFirstDump; frame <= kLastDump; frame += kDumpStep)
    {
        arguments.push_back("--dump");
        arguments.push_back(std::to_string(frame) + ":f" + std::to_string(frame) + ".png");
    }
    const test_support::Outcome outcome = copy.Run(arguments, {{"TAVRIN_TRACE", "1"}});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_GE(CountOf(outcome.errors, "Dealer playing sync: 52050"), 10);
    // The human's hits, all made by the drag, are remarked on by the characters.
    int32_t humanHits = 0;
    for (int32_t situation : {108, 109, 112, 114})
        humanHits +=
            CountOf(outcome.errors, "gameSpecificSituation = " + std::to_string(situation) + ",");
    EXPECT_GT(humanHits, 0);

    // The action dialog's title strip, the round-over dialog's left edge above the action
    // dialog's, and the dealer's arm above his cards.
    int32_t actionDialogs = 0;
    int32_t pauses = 0;
    int32_t arms = 0;
    for (int32_t frame = kFirstDump; frame <= kLastDump; frame += kDumpStep)
    {
        const std::optional<PngImage> image =
            copy.ReadPicture("f" + std::to_string(frame) + ".png");
        ASSERT_TRUE(image);
        actionDialogs += At(*image, 317, 337) != kFelt;
        pauses += At(*image, 240, 345) != kFelt;
        bool arm = false;
        for (int32_t x = 290; x < 420; x += 5)
            arm = arm || At(*image, x, 62) != kFelt;
        arms += arm;
    }
    EXPECT_GT(actionDialogs, 0);
    EXPECT_GT(pauses, 0);
    EXPECT_GT(arms, 0);
}
} // namespace
