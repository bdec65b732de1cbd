/*
 * Checks the cache that remembers which lines of a situation have been heard. A key is given a
 * block by FindBlock, lines are marked in that block, and PickLine chooses the next line from the
 * marks. The picks use the application's random generator, which the fixture supplies with a fixed
 * seed and takes away again before it is destroyed.
 */
#include "casino/characters/SituationCache.h"

#include "engine/platform/Random.h"

#include <gtest/gtest.h>

namespace
{
class SituationCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        random.Seed(12345);
        SetApplicationRandom(&random);
    }
    void TearDown() override { SetApplicationRandom(nullptr); }

    Random random;
    SituationCache cache;
};

TEST_F(SituationCacheTest, APickIsAnUnheardLineOrTheGroupStartsAfresh)
{
    int32_t resets = 0;
    for (int32_t trial = 0; trial < 540; ++trial)
    {
        cache.Clear();
        const int32_t block = cache.FindBlock(7);
        cache.MarkHeard(block, 0);
        cache.MarkHeard(block, 1);
        const int32_t line = cache.PickLine(block, 3);
        const bool reset = !cache.IsHeard(block, 0);
        resets += reset;
        if (!reset)
        {
            EXPECT_EQ(line, 2);
        }
        EXPECT_GE(line, 0);
        EXPECT_LT(line, 3);
    }
    // Three draws all on the two heard lines: 8 times in 27.
    EXPECT_NEAR(resets, 160, 40);

    cache.Clear();
    const int32_t block = cache.FindBlock(7);
    for (int32_t line = 0; line < 3; ++line)
        cache.MarkHeard(block, line);
    cache.PickLine(block, 3);
    EXPECT_FALSE(cache.IsHeard(block, 0) || cache.IsHeard(block, 1) || cache.IsHeard(block, 2))
        << "no open line: the group starts afresh";
    // Starting afresh also gives up the block's key, so the index no longer stands for key 7.
    EXPECT_EQ(cache.GetKey(block), SituationCache::kFree);
}

TEST_F(SituationCacheTest, BlocksAreTakenInOrderThenThrownAwayAtRandom)
{
    EXPECT_EQ(cache.CountBlocksInUse(), 0);
    for (int32_t key = 0; key < SituationCache::kBlocks; ++key)
        EXPECT_EQ(cache.FindBlock(1000 + key), key);
    EXPECT_EQ(cache.FindBlock(1042), 42) << "a known key keeps its block";
    // A full cache reports -1 and not the number of blocks.
    EXPECT_EQ(cache.CountBlocksInUse(), -1);
    cache.MarkHeard(0, 3);
    const int32_t taken = cache.FindBlock(5000);
    EXPECT_EQ(cache.GetKey(taken), 5000);
    // This bites when block 0, the one just marked, is thrown away: the old marks must not pass to
    // the new key.
    EXPECT_FALSE(cache.IsHeard(taken, 3));

    cache.MarkHeard(taken, SituationCache::kLines);
    EXPECT_FALSE(cache.IsHeard(taken, SituationCache::kLines)) << "past the tracked lines";
    EXPECT_EQ(cache.PickLine(taken, 0), 0);
}
} // namespace
