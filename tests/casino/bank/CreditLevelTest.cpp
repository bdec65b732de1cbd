/*
 * Two tables of amounts pin down the credit ladder: what each level lends, the bank at which its
 * loan is repaid, and the level a bank of a given size earns. The functions depend only on their
 * arguments, so no casino is set up.
 */
#include "casino/bank/CreditLevel.h"

#include <gtest/gtest.h>

namespace
{
TEST(CreditLevelTest, EachLevelLendsAndTakesBackItsAmounts)
{
    struct LevelCase
    {
        int32_t level;
        int32_t loan;
        bool repaid;
        int32_t threshold;
    };
    constexpr LevelCase kLevels[] = {
        {0, 2'500, true, 10'000},
        {1, 5'000, true, 50'000},
        {2, 10'000, true, 100'000},
        {3, 50'000, true, 1'000'000},
        {4, 100'000, true, 100'000'000},
        {5, 1'000'000, true, 1'000'000'000},
        {6, 100'000'000, true, 1'000'000'000},
        {7, 100'000'000, false, 0},
        {-1, 2'500, true, 10'000}, // a damaged file's level counts as 0
        {8, 2'500, true, 10'000},
    };
    for (const LevelCase& level : kLevels)
    {
        EXPECT_EQ(CreditLevel::LoanAmount(level.level), level.loan) << level.level;
        // Starting from 0 lets level 7, which has no repayment, be checked against a threshold of
        // 0.
        int32_t threshold = 0;
        EXPECT_EQ(CreditLevel::RepaymentThreshold(level.level, threshold), level.repaid)
            << level.level;
        EXPECT_EQ(threshold, level.threshold) << level.level;
    }
}

// A bank can skip levels: 60,000 passes both 10,000 and 50,000 and earns level 2. A level already
// held is never lowered, so level 4 with 50,000 stays 4, and 6 is the highest a bank earns.
TEST(CreditLevelTest, ABankEarnsTheHighestLevelItReaches)
{
    struct EarnedCase
    {
        int32_t level;
        int32_t dollars;
        int32_t earned;
    };
    constexpr EarnedCase kEarned[] = {
        {0, 9'999, 0},         {0, 10'000, 1}, {0, 60'000, 2},      {0, 1'000'000'000, 6},
        {3, 1'000'000'000, 6}, {2, 99'999, 2}, {5, 999'999'999, 5}, {6, 1'000'000'000, 6},
        {7, 1'000'000'000, 7}, {4, 50'000, 4}, {1, 100'000'000, 5}, {0, -5, 0},
        {-1, 5'000, -1}, // a damaged level earns nothing below a level's bank
        {-1, 10'000, 1},
    };
    for (const EarnedCase& earned : kEarned)
        EXPECT_EQ(CreditLevel::EarnedLevel(earned.level, earned.dollars), earned.earned)
            << "level " << earned.level << ", $" << earned.dollars;
}
} // namespace
