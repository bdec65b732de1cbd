// The settings dialog in the built program, headless, by the mouse alone: a new player walks to
// a blackjack table, opens the Setup page from the Options menu, turns to the Players page,
// puts Anna into the second seat from its list, looks at the Stats page and presses OK, then
// leaves through the lobby. Each step's frame is dumped and looked at.
#include "tests/casino/FirstStartWalk.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

// The sign-in and the walk to the first $5 blackjack table are the lobby walk's. At the table
// the bar's Options (103, 465) opens the menu whose "Blackjack Setup" is at (125, 420); the
// dialog then stands at (90, 47): its Players tab at (200, 95), Stats tab at (330, 95), the
// second seat's drop button at (472, 122), whose list holds Anna at (450, 155), and OK at
// (367, 369). A table's Exit and "Leave" are at (190, 465) and (210, 440).
constexpr const char* kWalk = "answer ok\n"
                              "1000 char 90\n1100 char 101\n1200 char 100\n" // "Zed"
                              "2300 move 419 370\n2400 down left 419 370\n2450 up left 419 370\n"
                              "3000 move 527 423\n3100 down left 527 423\n3150 up left 527 423\n"
                              "3800 move 470 38\n3900 down left 470 38\n3950 up left 470 38\n"
                              "6000 move 103 465\n6100 down left 103 465\n6150 up left 103 465\n"
                              "6500 move 125 420\n6600 down left 125 420\n6650 up left 125 420\n"
                              "7000 move 200 95\n7100 down left 200 95\n7150 up left 200 95\n"
                              "7500 move 472 122\n7600 down left 472 122\n7650 up left 472 122\n"
                              "8000 move 450 155\n8100 down left 450 155\n8150 up left 450 155\n"
                              "8500 move 330 95\n8600 down left 330 95\n8650 up left 330 95\n"
                              "9000 move 367 369\n9100 down left 367 369\n9150 up left 367 369\n"
                              "9500 down left 190 465\n9550 up left 190 465\n"
                              "9800 down left 210 440\n9850 up left 210 440\n"
                              "11000 down left 190 465\n11050 up left 190 465\n"
                              "answer yes\n";

constexpr test_support::FrameDump kDumps[] = {{"410", "setup.png"}, {"440", "players.png"},
                                              {"465", "list.png"},  {"495", "chosen.png"},
                                              {"525", "stats.png"}, {"560", "table.png"}};

TEST(SettingsDialogProgramTest, EveryPageIsShownAndASeatIsChangedByTheMouse)
{
    test_support::ProgramCopy program(true);
    const test_support::Outcome outcome = test_support::RunFirstStartWalk(program, kWalk, kDumps);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_EQ(outcome.errors.find("No Player Changes"), std::string::npos) << outcome.errors;

    const std::vector<test_support::PngImage> frames = test_support::ReadDumps(program, kDumps);
    ASSERT_EQ(frames.size(), std::size(kDumps));
    const char* kSteps[] = {"the Players page", "the seat's list open", "Anna in the seat",
                            "the Stats page", "the dialog closed"};
    for (size_t step = 0; step + 1 < frames.size(); ++step)
        EXPECT_NE(frames[step].rgb, frames[step + 1].rgb) << kSteps[step];
}
} // namespace
