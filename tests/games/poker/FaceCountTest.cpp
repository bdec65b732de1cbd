/*
 * Compares FaceCount with std::popcount on each of the 65,536 values a uint16_t holds.
 */
#include "games/poker/table/FaceCount.h"

#include <bit>
#include <gtest/gtest.h>

TEST(FaceCount, CountsTheBitsOfEverySixteenBitMask)
{
    // A uint16_t counter would wrap at 0xFFFF and never end the loop.
    for (unsigned mask = 0; mask <= 0xFFFF; ++mask)
        ASSERT_EQ(FaceCount(static_cast<uint16_t>(mask)), std::popcount(mask)) << mask;
}
