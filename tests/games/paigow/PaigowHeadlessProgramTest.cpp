#include "tests/support/ProgramCopy.h"

#include <gtest/gtest.h>
#include <string>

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
} // namespace
