/*
 * Keeps two running totals as cards are added, which differ by 10 once an ace has come.
 */
#include "games/blackjack/BjTotal.h"

namespace
{
constexpr int32_t kLowAce = 1;
constexpr int32_t kHighAce = 14;
constexpr int32_t kTenValue = 10;
} // namespace

int32_t BjTotal::ValueOfRank(int32_t rank)
{
    if (rank == kHighAce || rank == kLowAce)
        return kAceValue;
    return rank > kTenValue ? kTenValue : rank;
}

void BjTotal::Add(int32_t value)
{
    const bool ace = value == kAceValue;
    // Equal totals mean no ace yet. Ace and six give 17/7; another ace makes 18/8.
    const bool firstAce = ace && soft == hard;
    hard += ace ? kLowAce : value;
    soft += ace && !firstAce ? kLowAce : value;
}

std::string BjTotal::Label() const
{
    if (!IsSoft())
        return std::to_string(hard);
    return std::to_string(soft) + "/" + std::to_string(hard);
}
