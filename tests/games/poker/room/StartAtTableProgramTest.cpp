#include "tests/support/ProgramCopy.h"
#include "tests/support/SignedInPlayer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace
{
using test_support::CountOf;
using test_support::ProgramCopy;

// Started at the poker table with a player on file, the program seats that player and opens the
// game the file last chose, home games and the simple draw included; without a last player the
// chair is a computer's. Every fifth of a second one of deal, call, match the pot, a chip, Enter
// and space answers what comes, so hands are played.
TEST(StartAtTableProgramTest, ThePlayerSitsAtTheGameTheirFileChose)
{
    namespace fs = std::filesystem;
    struct Case
    {
        int16_t game;
        bool lastLoginKnown;
        const char* expected;
    };
    for (const Case& c : {Case{16, true, "POKER TABLE: game 16, a player in the human's chair"},
                          Case{-1, true, "POKER TABLE: game -1, a player in the human's chair"},
                          Case{23, false, "POKER TABLE: game 0, a computer in the human's chair"}})
    {
        SCOPED_TRACE(c.game);
        ProgramCopy copy;
        fs::copy_file(fs::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF",
                      copy.Folder().Path() / "VELMORA.PRF");
        copy.Folder().Write("user0.log", test_support::SignedInPlayerFile(c.game));
        std::string settings = test_support::StartAtPokerTableSettings();
        if (!c.lastLoginKnown)
            settings = "[Settings]\nRoom=4\nLastLogin=Nobody\n";
        copy.Folder().Write("VELMORA.INI", settings);
        constexpr const char* kKeys[] = {"char 68", "char 67", "char 77",
                                         "char 49", "char 13", "char 32"};
        std::string input;
        for (int32_t ms = 1000, turn = 0; ms < 150'000; ms += 200, ++turn)
            input += std::to_string(ms) + " " + kKeys[turn % 6] + "\n";
        copy.Folder().Write("input.txt", input);
        const test_support::Outcome outcome =
            copy.Run({"--headless", "--seed", "5", "--input", "input.txt", "--frames", "9000"},
                     {{"TAVRIN_TRACE", "1"}});
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(CountOf(outcome.errors, c.expected), 1) << outcome.errors.substr(0, 2000);
        EXPECT_GE(CountOf(outcome.errors, "POKER ROOM: state hand over"), 1);
    }
}
} // namespace
