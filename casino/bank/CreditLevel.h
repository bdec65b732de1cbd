#pragma once

#include <cstdint>

// What a player's credit level lends and when it rises: a loan's amount, the bank at which the
// casino takes a loan back, and the level a bank has earned. Levels outside 0 to 7, from a damaged
// player file, count as level 0.
struct CreditLevel
{
    static constexpr int32_t kHighestEarned = 6;
    // Set only by the credit card dialog's special style; its loans are never recorded.
    static constexpr int32_t kUnlimited = 7;

    static int32_t LoanAmount(int32_t level);
    // The bank in dollars at which a loan at this level is taken back; false when it never is.
    static bool RepaymentThreshold(int32_t level, int32_t& dollars);
    // The highest level above `level` that a bank of `dollars` has earned, or `level` itself when
    // it has earned none.
    static int32_t EarnedLevel(int32_t level, int32_t dollars);
};
