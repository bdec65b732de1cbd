#include "tests/support/ProgramCopy.h"
#include "tests/support/SignedInPlayer.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using test_support::CountOf;
using test_support::ProgramCopy;

// Rows of 7 Card Stud and 7 Card Stud Hi-Lo in the Poker menu, above the draw games.
constexpr int32_t kSevenCardStudY = 405;
constexpr int32_t kStudHiLoY = 425;

// Pointer moves and clicks at times in milliseconds, one event a line.
std::string At(int32_t ms, const std::string& event)
{
    return std::to_string(ms) + " " + event + "\n";
}

std::string Click(int32_t ms, int32_t x, int32_t y)
{
    const std::string point = std::to_string(x) + " " + std::to_string(y);
    return At(ms, "down left " + point) + At(ms + 50, "up left " + point);
}

// The lobby's Games button, Poker, the stud game, then its $5 - $10 table, each menu given time
// to open.
std::string ChooseStudTable(int32_t itemY)
{
    struct Move
    {
        int32_t ms, x, y;
    };
    std::string input = Click(1000, 32, 460);
    for (const Move& m : {Move{1200, 60, 360},
                          {1800, 160, 360},
                          {2400, 200, 360},
                          {2700, 200, 400},
                          {3000, 200, itemY},
                          {3600, 280, itemY},
                          {4200, 300, itemY},
                          {4500, 300, 420},
                          {4800, 300, 405}})
        input += At(m.ms, "move " + std::to_string(m.x) + " " + std::to_string(m.y));
    return input + Click(5000, 300, 405);
}

// One step of a pattern of answers: a key, or without one a click at x, y.
struct Step
{
    int32_t offset; // milliseconds into the pattern
    const char* key;
    int32_t x = 0;
    int32_t y = 0;
};

// The pattern again and again, one every `period` milliseconds from `from` to `until`.
std::string Repeated(int32_t from, int32_t until, int32_t period, const std::vector<Step>& steps)
{
    std::string input;
    for (int32_t ms = from; ms < until; ms += period)
        for (const Step& step : steps)
            input +=
                step.key ? At(ms + step.offset, step.key) : Click(ms + step.offset, step.x, step.y);
    return input;
}

// From the table on, every fifth of a second one of: deal, call (C), match the pot (M), a chip
// and Enter for a bet dialog, and space.
std::string Answering(int32_t from, int32_t until)
{
    return Repeated(from, until, 1200,
                    {{0, "char 68"},
                     {200, "char 67"},
                     {400, "char 77"},
                     {600, "char 49"},
                     {800, "char 13"},
                     {1000, "char 32"}});
}

// The signed-in player takes the casino stud tables from the lobby's menus and plays whole hands
// by keys: the worst card's blind open, the streets, the seventh card and the showdown.
TEST(StudProgramTest, ThePlayerPlaysCasinoStudHandsByKeys)
{
    namespace fs = std::filesystem;
    for (const int32_t itemY : {kSevenCardStudY, kStudHiLoY})
    {
        SCOPED_TRACE(itemY);
        ProgramCopy copy;
        fs::copy_file(fs::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF",
                      copy.Folder().Path() / "VELMORA.PRF");
        copy.Folder().Write("user0.log", test_support::SignedInPlayerFile());
        copy.Folder().Write("input.txt", ChooseStudTable(itemY) + Answering(7000, 150'000));
        const test_support::Outcome outcome =
            copy.Run({"--headless", "--seed", "17", "--input", "input.txt", "--frames", "9000",
                      "--dump", "1500:mid.png"},
                     {{"TAVRIN_TRACE", "1"}});
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_GE(CountOf(outcome.errors, "POKER ROOM: state hand over"), 3);
        EXPECT_TRUE(copy.ReadPicture("mid.png"));
    }
}

// The Baseball match dialog's buttons on the screen, and the Pass the Trash dialogs' cards and
// buttons: the card buttons stand 61 pixels apart.
constexpr int32_t kMatchX = 400;
constexpr int32_t kMatchPotY = 244;
constexpr int32_t kFoldY = 268;
constexpr int32_t kTrashCardX = 141;
constexpr int32_t kTrashCardStep = 61;
constexpr int32_t kTrashCardY = 233;

struct Point
{
    int32_t x, y;
};
constexpr Point kPassOK{292, 325};
constexpr Point kDiscardClear{434, 321};
constexpr Point kDiscardNext{362, 321};
constexpr Point kDeclareLow{294, 268};
constexpr Point kDeclareOK{296, 300};

// Whether the parts stand in the trace in this order.
bool InOrder(const std::string& trace, const std::vector<std::string>& parts)
{
    size_t at = 0;
    for (const std::string& part : parts)
    {
        at = trace.find(part, at);
        if (at == std::string::npos)
            return false;
        at += part.size();
    }
    return true;
}

// Whether some hand paid its high half and its second half to two different chairs.
bool SplitBetweenTwoChairs(const std::string& trace)
{
    std::istringstream lines(trace);
    int32_t highChair = -1;
    for (std::string line; std::getline(lines, line);)
    {
        int32_t chair = -1;
        long long units = 0;
        char half[16] = {};
        if (std::sscanf(line.c_str(), "POKER STUD: chair %d takes %lld units, the %15s", &chair,
                        &units, half) != 3)
            continue;
        if (std::string(half) == "high")
            highChair = chair;
        else if (highChair >= 0 && chair != highChair)
            return true;
        else
            highChair = -1;
    }
    return false;
}

// A copy that starts at the poker table with Ann at the game her file chose.
void SeatAnnAt(ProgramCopy& copy, int16_t game)
{
    copy.Folder().Write("user0.log", test_support::SignedInPlayerFile(game));
    copy.Folder().Write("VELMORA.INI", test_support::StartAtPokerTableSettings());
}

test_support::Outcome RunAtTable(ProgramCopy& copy, const std::string& input,
                                 const std::string& dump)
{
    copy.Folder().Write("input.txt", input);
    return copy.Run(
        {"--headless", "--seed", "1", "--input", "input.txt", "--frames", "9000", "--dump", dump},
        {{"TAVRIN_TRACE", "1"}});
}

struct TableCase
{
    int16_t game;
    int32_t clickY;                 // where the click of the pattern falls on the match dialog
    std::vector<std::string> trace; // in this order
    bool split;                     // a pot shared by two chairs
};

// Started at the table, each stud game plays whole hands with the same answers: deal, call, a
// click on the match dialog's button, a chip, Enter and space. The casino game's worst card
// opens blind, the human matches or folds by the mouse when a three shows, High Chicago, Murder
// and The Bitch share pots, and Murder deals again when the queen of spades falls face up.
TEST(StudProgramTest, EachStudGameStartedAtTheTablePlaysItsHouseRules)
{
    const TableCase cases[] = {
        {3,
         kMatchPotY,
         {"street 3\n", "opens blind, the worst card showing", "street 7\n", "hand over"},
         false},
        {16,
         kMatchPotY,
         {"chair 5 shows a three", "the human matches the pot", "hand over"},
         false},
        {16, kFoldY, {"chair 5 shows a three", "the human folds", "hand over"}, false},
        {17, kMatchPotY, {"the high half", "the second half", "hand over"}, true},
        {18,
         kMatchPotY,
         {"shows the queen of spades", "POKER STUD: street 3\n", "hand over"},
         true},
        {19, kMatchPotY, {"the high half", "the second half", "hand over"}, true},
    };
    for (const TableCase& c : cases)
    {
        SCOPED_TRACE(c.game);
        ProgramCopy copy(true);
        SeatAnnAt(copy, c.game);
        const std::string input = Repeated(1000, 150'000, 1200,
                                           {{0, "char 68"},
                                            {200, "char 67"},
                                            {400, nullptr, kMatchX, c.clickY},
                                            {600, "char 49"},
                                            {800, "char 13"},
                                            {1000, "char 32"}});
        const test_support::Outcome outcome = RunAtTable(copy, input, "2000:hand.png");
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_GE(CountOf(outcome.errors, "POKER ROOM: state hand over"), 2);
        EXPECT_TRUE(InOrder(outcome.errors, c.trace)) << outcome.errors.substr(0, 3000);
        EXPECT_EQ(SplitBetweenTwoChairs(outcome.errors), c.split);
        EXPECT_TRUE(copy.ReadPicture("hand.png"));
    }
}

// Pass the Trash by the mouse: three cards passed, two thrown away and the five kept ones put
// in order, then the low half declared, one pattern of clicks after each deal and call.
TEST(StudProgramTest, PassTheTrashIsAnsweredByTheMouse)
{
    std::vector<Step> steps = {{0, "char 68"}, {300, "char 67"}, {600, "char 67"}};
    int32_t ms = 900;
    const auto click = [&](Point p, int32_t gap = 50)
    {
        steps.push_back({ms, nullptr, p.x, p.y});
        ms += gap;
    };
    const auto card = [](int32_t i) {
        return Point{kTrashCardX + kTrashCardStep * i, kTrashCardY};
    };
    // The pass: three cards and OK.
    for (int32_t i = 0; i < 3; ++i)
        click(card(i));
    click(kPassOK, 250);
    // The discards: Clear, two cards, Next, the other five in order, Done. Clear first undoes
    // whatever an earlier click left there.
    click(kDiscardClear);
    click(card(0));
    click(card(1));
    click(kDiscardNext);
    for (int32_t i = 2; i < 7; ++i)
        click(card(i));
    click(kDiscardNext, 250);
    // The declare: Low, then OK.
    click(kDeclareLow, 100);
    click(kDeclareOK);
    ProgramCopy copy(true);
    SeatAnnAt(copy, 22);
    const test_support::Outcome outcome =
        RunAtTable(copy, Repeated(1000, 150'000, 2500, steps), "5000:trash.png");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(InOrder(outcome.errors, {"the human passes positions",
                                         "the human discards two cards and orders five",
                                         "the human declares low", "hand over"}))
        << outcome.errors.substr(0, 3000);
    EXPECT_TRUE(copy.ReadPicture("trash.png"));
}

// With a package that holds no picture or sound, a Baseball hand started at the table still
// plays through its streets to the end.
TEST(StudProgramTest, WithoutArtOrSoundAStudHandPlaysToItsEnd)
{
    ProgramCopy copy(true);
    copy.Folder().Write("VELMORA.PRF", test_support::EmptyPackage());
    SeatAnnAt(copy, 16);
    const test_support::Outcome outcome =
        RunAtTable(copy, Answering(1000, 150'000), "3000:bare.png");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(InOrder(outcome.errors, {"street 3\n", "street 7\n", "hand over"}))
        << outcome.errors.substr(0, 3000);
    EXPECT_TRUE(copy.ReadPicture("bare.png"));
}
} // namespace
