/*
 * Checks how PotShares::Divide splits a table's stakes among the seats. Each case gives the stakes
 * in seat order, whether the high hand wins, and the shares expected back in the same order. Every
 * case is also checked to pay out exactly what was staked, folded money included.
 */
#include "outside/server/PotShares.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
// Built from the same arguments, two seats given the same constant hold equal hands, which is how
// the cases make a tie.
const HandValue kPair(HandValue::Pair, 0);
const HandValue kTwoPair(HandValue::TwoPair, 0);
const HandValue kFlush(HandValue::Flush, 0);

using Stake = PotShares::Stake;

// The stakes in the order of the seats from the dealer's left, and what each takes back.
TEST(PotSharesTest, LevelsGoToTheBestHandsThatReachThem)
{
    struct Case
    {
        const char* what;
        std::vector<Stake> stakes;
        bool high;
        std::vector<int64_t> shares;
    };
    // In the last case the first 30 of each stake makes a pot of 90 and the next 40 of two stakes
    // a pot of 80. The flush reaches both and takes 170; the top 50 goes back to the third seat,
    // which alone staked it.
    const Case kCases[] = {
        {"the best hand takes all", {{100, true, kPair}, {100, true, kFlush}}, true, {0, 200}},
        {"a tie splits, the odd dollar to the first",
         {{35, true, kPair}, {35, true, kPair}, {35, false, kFlush}},
         true,
         {53, 52, 0}},
        {"an all-in best hand takes only the main pot",
         {{50, true, kFlush}, {100, true, kPair}, {100, true, kTwoPair}},
         true,
         {150, 0, 100}},
        {"folded money above every live stake goes with the top",
         {{50, true, kPair}, {100, false, kFlush}},
         true,
         {150, 0}},
        {"a departed stake feeds the pots",
         {{20, true, kPair}, {20, true, kPair}, {20, false, {}}},
         true,
         {30, 30, 0}},
        {"at lowball the lower hand wins",
         {{60, true, kPair}, {60, true, kFlush}},
         false,
         {120, 0}},
        {"a side pot of two all-ins",
         {{30, true, kPair}, {70, true, kFlush}, {120, true, kTwoPair}},
         true,
         {0, 170, 50}},
    };
    for (const Case& c : kCases)
    {
        const std::vector<int64_t> shares = PotShares::Divide(c.stakes, c.high);
        EXPECT_EQ(shares, c.shares) << c.what;
        // The sums are kept apart from the expected shares, so a case whose own table entry loses
        // or invents a dollar fails too.
        int64_t staked = 0;
        int64_t paid = 0;
        for (size_t n = 0; n < shares.size(); ++n)
            staked += c.stakes[n].dollars, paid += shares[n];
        EXPECT_EQ(paid, staked) << c.what;
    }
}
} // namespace
