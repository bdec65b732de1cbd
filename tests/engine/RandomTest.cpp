/*
 * Checks that a seeded generator asked for zero gives zero.
 */
#include <gtest/gtest.h>

#include "engine/platform/Random.h"

TEST(Random, NextZeroReturnsZero)
{
    Random random;
    random.Seed(1);
    EXPECT_EQ(random.Next(0), 0u);
}
