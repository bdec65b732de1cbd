/*
 * Runs FormatMoney over a table of amounts reaching both ends of int32_t.
 */
#include "engine/platform/FormatMoney.h"

#include <climits>
#include <gtest/gtest.h>

TEST(FormatMoney, GroupsPositiveAmountsOnly)
{
    struct Case
    {
        int32_t dollars;
        const char* text;
    };
    // A negative amount keeps its minus after the dollar sign and gets no commas.
    constexpr Case kCases[] = {
        {0, "$0"},
        {999, "$999"},
        {1'000, "$1,000"},
        {1'000'005, "$1,000,005"},
        {999'999'999, "$999,999,999"},
        {1'000'000'000, "$1,000,000,000"},
        {INT32_MAX, "$2,147,483,647"},
        {-5'000, "$-5000"},
        {INT32_MIN, "$-2147483648"},
    };
    for (const Case& c : kCases)
    {
        // Must hold $2,147,483,647: 14 characters plus the terminator.
        char buffer[kMoneyTextSize];
        EXPECT_STREQ(FormatMoney(c.dollars, buffer), c.text) << c.dollars;
    }
}
