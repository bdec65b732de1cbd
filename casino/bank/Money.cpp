#include "casino/bank/Money.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace
{
constexpr int64_t kCentsPerDollar = 100;
// The comma follows the digit of these places, once a digit has been written.
constexpr uint32_t kGroupPlaces[] = {1'000'000'000, 1'000'000, 1'000};
constexpr uint32_t kLargestPlace = 1'000'000'000;

int64_t TotalCents(const Money& amount)
{
    return int64_t{amount.dollars} * kCentsPerDollar + amount.cents;
}

bool IsGroupPlace(uint32_t place)
{
    for (uint32_t group : kGroupPlaces)
        if (place == group)
            return true;
    return false;
}

// The magnitude of any dollar count, the most negative one included.
uint32_t Magnitude(int32_t dollars)
{
    return dollars < 0 ? 0u - static_cast<uint32_t>(dollars) : static_cast<uint32_t>(dollars);
}

int32_t AppendDollars(std::string& text, uint32_t remaining)
{
    int32_t digits = 0;
    for (uint32_t place = kLargestPlace; place > 0; place /= 10)
    {
        const uint32_t digit = remaining / place;
        remaining %= place;
        if (digit == 0 && digits == 0)
            continue;
        text += static_cast<char>('0' + digit);
        ++digits;
        if (IsGroupPlace(place))
            text += ',';
    }
    return digits;
}

void AppendCents(std::string& text, int8_t cents)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, ".%.2d", std::abs(int{cents}));
    text += digits;
}
} // namespace

Money MakeMoney(int32_t dollars, int8_t cents)
{
    return {dollars, cents};
}

// Summed as whole cents in 64 bits, where two dollar counts cannot overflow; division towards
// zero then leaves the cents with the sign of the whole, which is the normal form.
void AddMoney(const Money& a, const Money& b, Money& result)
{
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
    const int64_t total = TotalCents(a) + TotalCents(b);
    const int64_t dollars = total / kCentsPerDollar;
    if (dollars > kMost)
        result = {kMost, 99};
    else if (dollars < kLeast)
        result = {kLeast, -99};
    else
        result = {static_cast<int32_t>(dollars), static_cast<int8_t>(total % kCentsPerDollar)};
}

// The most negative dollar count has no opposite; it turns into the largest one.
Money Negated(const Money& amount)
{
    const int32_t dollars = amount.dollars == std::numeric_limits<int32_t>::min()
                                ? std::numeric_limits<int32_t>::max()
                                : -amount.dollars;
    return MakeMoney(dollars, static_cast<int8_t>(-amount.cents));
}

bool IsNegative(const Money& amount)
{
    return amount.dollars < 0 || (amount.dollars == 0 && amount.cents < 0);
}

int32_t FormatDollarsAndCents(std::string& text, const Money& amount, bool withSign, bool withCents)
{
    if (amount.dollars == 0 && amount.cents == 0)
    {
        text += "0.00";
        return 3;
    }
    if (withSign && IsNegative(amount))
        text += '-';
    int32_t digits = AppendDollars(text, Magnitude(amount.dollars));
    if (withCents)
    {
        AppendCents(text, amount.cents);
        digits += 2;
    }
    return digits;
}
