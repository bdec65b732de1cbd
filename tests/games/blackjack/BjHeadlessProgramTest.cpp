#include "tests/support/HeadlessFixture.h"
#include "tests/support/ProgramCopy.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using test_support::CountOf;
using test_support::ProgramCopy;

// The program started in the blackjack room plays round after round with nobody at the keys,
// with the placeholder art and with none at all; the dealer's opening call starts each round.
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
        EXPECT_TRUE(copy.ReadPicture("last.png"));
    }
}
} // namespace
