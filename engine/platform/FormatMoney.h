#pragma once

#include <cstdint>

// Room for the longest money text, "$2,147,483,647" or "$-2147483648", and its terminator.
inline constexpr int kMoneyTextSize = 16;

// Whole dollars with comma groups ("$1,000,005"); negative amounts are not grouped ("$-5000").
// The buffer holds at least kMoneyTextSize characters; returns it.
char* FormatMoney(int32_t dollars, char* buffer);
