#include "tests/games/poker/room/TableProgramRun.h"
#include "tests/support/ProgramCopy.h"
#include "tests/support/SignedInPlayer.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using table_run::Box;
using test_support::CountOf;
using test_support::PngImage;
using test_support::ProgramCopy;

constexpr int32_t kPlayFrom = 7000;
constexpr int32_t kFramesPerSecond = 60;

// Where the make-play dialog stands on the 640 x 480 screen at a draw table.
constexpr Box kPlayDialog{225, 170, 415, 310};
// The play dialog's face and the suggestion marker's tint over a button face.
constexpr uint8_t kDialogFace[] = {221, 221, 221};
constexpr uint8_t kMarkedFace[] = {236, 212, 127};

const uint8_t* Pixel(const PngImage& image, int32_t x, int32_t y)
{
    return image.rgb.data() + (static_cast<size_t>(y) * image.width + x) * 3;
}

bool Same(const uint8_t* a, const uint8_t* b)
{
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

// The part of the play dialog's place painted `colour`.
Box ColouredInDialog(const PngImage& image, const uint8_t* colour)
{
    Box box;
    for (int32_t y = kPlayDialog.top; y <= kPlayDialog.bottom; ++y)
        for (int32_t x = kPlayDialog.left; x <= kPlayDialog.right; ++x)
            if (Same(Pixel(image, x, y), colour))
                box.Add(x, y);
    return box;
}

// The part of the play dialog's place that differs between two pictures.
Box ChangedInDialog(const PngImage& before, const PngImage& after)
{
    Box box;
    for (int32_t y = kPlayDialog.top; y <= kPlayDialog.bottom; ++y)
        for (int32_t x = kPlayDialog.left; x <= kPlayDialog.right; ++x)
            if (!Same(Pixel(before, x, y), Pixel(after, x, y)))
                box.Add(x, y);
    return box;
}

std::string Click(int32_t ms, int32_t x, int32_t y)
{
    const std::string at = " " + std::to_string(x) + " " + std::to_string(y) + "\n";
    return std::to_string(ms) + " down left" + at + std::to_string(ms + 50) + " up left" + at;
}

// From the lobby's Games menu: Poker > 5 Card Draw > $5 - $10, each menu given time to open.
std::string ChooseDrawTable()
{
    return Click(1000, 32, 460) +
           "1200 move 60 360\n1800 move 160 360\n2400 move 200 360\n2700 move 200 400\n"
           "3000 move 200 445\n3600 move 280 445\n4200 move 300 445\n4500 move 300 420\n"
           "4800 move 300 405\n" +
           Click(5000, 300, 405);
}

// The signed-in player's copy of the program, at the lobby.
void SignIn(ProgramCopy& copy)
{
    namespace fs = std::filesystem;
    fs::copy_file(fs::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF",
                  copy.Folder().Path() / "VELMORA.PRF");
    copy.Folder().Write("user0.log", test_support::SignedInPlayerFile());
}

test_support::Outcome RunSeeded(ProgramCopy& copy, const std::string& input, int32_t frames,
                                const std::vector<std::string>& dumps)
{
    copy.Folder().Write("input.txt", input);
    std::vector<std::string> arguments{
        "--headless", "--seed", "13", "--input", "input.txt", "--frames", std::to_string(frames)};
    for (const std::string& dump : dumps)
        arguments.insert(arguments.end(), {"--dump", dump});
    return copy.Run(arguments, {{"TAVRIN_TRACE", "1"}});
}

// One way of answering the play dialog, given the time of the answer.
using Answering = std::string (*)(int32_t ms);

std::string Key(int32_t ms, int32_t key)
{
    return std::to_string(ms) + " char " + std::to_string(key) + "\n";
}

// The table bar's Play menu opened, then its item at `itemY` clicked.
std::string PlayMenuItem(int32_t ms, int32_t itemY)
{
    return Click(ms, 73, 465) + Click(ms + 150, 90, itemY);
}

struct AnswerCase
{
    const char* name;
    Answering answer;
    bool answers = true;
};
constexpr AnswerCase kAnswers[] = {
    {"key C", [](int32_t ms) { return Key(ms, 'C'); }},
    {"key R", [](int32_t ms) { return Key(ms, 'R'); }},
    {"key O", [](int32_t ms) { return Key(ms, 'O'); }},
    {"key F", [](int32_t ms) { return Key(ms, 'F'); }},
    {"menu item 501", [](int32_t ms) { return PlayMenuItem(ms, 348); }},
    // Once the round's raises are used up the dialog offers no raise and the item does
    // nothing: a call answers then.
    {"menu item 502", [](int32_t ms) { return PlayMenuItem(ms, 368) + Key(ms + 300, 'C'); }},
    {"menu item 503", [](int32_t ms) { return PlayMenuItem(ms, 388); }},
    {"nothing", [](int32_t) { return std::string(); }, false},
};

// The signed-in player at a casino draw table answers every betting question one way only,
// between a deal by D and a click on the discard dialog's OK (which falls beside the play
// dialog's buttons). Without an answer the first hand waits for ever.
TEST(PokerAnswersProgramTest, EachKeyAndPlayMenuItemAnswersTheBettingQuestion)
{
    for (const AnswerCase& way : kAnswers)
    {
        SCOPED_TRACE(way.name);
        ProgramCopy copy;
        SignIn(copy);
        std::string input = ChooseDrawTable();
        for (int32_t ms = kPlayFrom; ms < 150'000; ms += 750)
            input += Key(ms, 'D') + way.answer(ms + 200) + Click(ms + 550, 318, 300);
        const test_support::Outcome outcome = RunSeeded(copy, input, 9000, {});
        EXPECT_EQ(outcome.exitCode, 0);
        const int32_t hands = CountOf(outcome.errors, "POKER ROOM: state hand over");
        if (way.answers)
            EXPECT_GE(hands, 3);
        else
            EXPECT_EQ(hands, 0);
    }
}

// The first betting question waits with its suggestion marked; the tutorial opened by the mouse
// and its Hint pressed put the hint arrow on the marked button and nowhere else.
TEST(PokerAnswersProgramTest, TheHintPutsTheArrowOnTheSuggestedButton)
{
    ProgramCopy copy;
    SignIn(copy);
    const std::string input = ChooseDrawTable() + Key(kPlayFrom, 'D') +
                              "18200 move 60 20\n18600 move 50 50\n" + Click(18800, 66, 53) +
                              "19100 move 300 140\n";
    constexpr int32_t kAsked = 18 * kFramesPerSecond;
    constexpr int32_t kHinted = kAsked + 90;
    const test_support::Outcome outcome =
        RunSeeded(copy, input, kHinted + 10,
                  {std::to_string(kAsked) + ":asked.png", std::to_string(kHinted) + ":hinted.png"});
    EXPECT_EQ(outcome.exitCode, 0);
    const auto asked = copy.ReadPicture("asked.png");
    const auto hinted = copy.ReadPicture("hinted.png");
    ASSERT_TRUE(asked && hinted);
    ASSERT_FALSE(ColouredInDialog(*asked, kDialogFace).Empty()) << "the play dialog is shown";
    const Box marked = ColouredInDialog(*asked, kMarkedFace);
    ASSERT_FALSE(marked.Empty()) << "a suggestion is marked";
    const Box arrow = ChangedInDialog(*asked, *hinted);
    ASSERT_FALSE(arrow.Empty()) << "the Hint drew nothing";
    EXPECT_TRUE(arrow.Inside(marked))
        << "arrow " << arrow.left << "," << arrow.top << " - " << arrow.right << "," << arrow.bottom
        << "; marked " << marked.left << "," << marked.top << " - " << marked.right << ","
        << marked.bottom;
}
} // namespace
