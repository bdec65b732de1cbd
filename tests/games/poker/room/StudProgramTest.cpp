#include "tests/support/ProgramCopy.h"
#include "tests/support/SignedInPlayer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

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

// From the table on, every fifth of a second one of: deal, call (C), match the pot (M), a chip
// and Enter for a bet dialog, and space.
std::string Answering(int32_t from, int32_t until)
{
    constexpr const char* kKeys[] = {"char 68", "char 67", "char 77",
                                     "char 49", "char 13", "char 32"};
    std::string input;
    for (int32_t ms = from, turn = 0; ms < until; ms += 200, ++turn)
        input += At(ms, kKeys[turn % 6]);
    return input;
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
} // namespace
