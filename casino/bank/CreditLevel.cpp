#include "casino/bank/CreditLevel.h"

#include <array>

namespace
{
constexpr std::array<int32_t, 7> kAmounts{5'000,     10'000,      50'000,       100'000,
                                          1'000'000, 100'000'000, 1'000'000'000};
constexpr int32_t kFirstLoan = 2'500;

int32_t Checked(int32_t level)
{
    return level >= 0 && level <= CreditLevel::kUnlimited ? level : 0;
}
} // namespace

int32_t CreditLevel::LoanAmount(int32_t level)
{
    level = Checked(level);
    if (level == 0)
        return kFirstLoan;
    return kAmounts[level == kUnlimited ? kHighestEarned - 1 : level - 1];
}

// The amounts stop at level 5's threshold; a level-6 loan of $100,000,000 comes back at the
// largest bank the casino keeps, $1,000,000,000, as level 5's does.
bool CreditLevel::RepaymentThreshold(int32_t level, int32_t& dollars)
{
    level = Checked(level);
    if (level == kUnlimited)
        return false;
    dollars = kAmounts[level == kHighestEarned ? kHighestEarned : level + 1];
    return true;
}

int32_t CreditLevel::EarnedLevel(int32_t level, int32_t dollars)
{
    int32_t earned = level;
    for (int32_t next = Checked(level) + 1; next <= kHighestEarned; ++next)
        if (dollars >= kAmounts[next])
            earned = next;
    return earned;
}
