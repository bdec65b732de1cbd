/*
 * Turns a whole-dollar amount into text by choosing one of four formats from its size.
 */
#include "engine/platform/FormatMoney.h"

#include <cstdio>

char* FormatMoney(int32_t v, char* buffer)
{
    // For 1,000,005 the parts are 1, 0 and 5, padded by %.3d to "$1,000,005".
    if (v > 999'999'999)
        std::snprintf(buffer, kMoneyTextSize, "$%d,%.3d,%.3d,%.3d", v / 1'000'000'000,
                      v % 1'000'000'000 / 1'000'000, v % 1'000'000 / 1'000, v % 1'000);
    else if (v > 999'999)
        std::snprintf(buffer, kMoneyTextSize, "$%d,%.3d,%.3d", v / 1'000'000, v % 1'000'000 / 1'000,
                      v % 1'000);
    else if (v > 999)
        std::snprintf(buffer, kMoneyTextSize, "$%d,%.3d", v / 1'000, v % 1'000);
    else
        std::snprintf(buffer, kMoneyTextSize, "$%d", v);
    return buffer;
}
