#include "engine/platform/Random.h"

#include <ctime>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

using ::testing::Each;
using ::testing::ElementsAreArray;

namespace
{
// Next with this bound rejects only the word 0xFFFFFFFF, so it shows the raw words.
constexpr uint32_t kWholeWord = 0xFFFFFFFF;

std::vector<uint32_t> Draw(uint32_t seed, uint32_t n, int count)
{
    Random random;
    random.Seed(seed);
    std::vector<uint32_t> values;
    for (int i = 0; i < count; ++i)
        values.push_back(random.Next(n));
    return values;
}

// Expected values from an independent transcription of the generator (Park-Miller by direct
// 64-bit multiplication modulo 2^31 - 1 instead of Schrage's method).
struct Sequence
{
    uint32_t seed;
    std::vector<uint32_t> words; // Next (0xFFFFFFFF)
    std::vector<uint32_t> dice;  // Next (6)
    std::vector<uint32_t> cards; // Next (52)
};

const std::vector<Sequence> kSequences = {
    {1,
     {0xD63ABC78, 0x26647174, 0x38749553, 0xB3006509, 0x079869FD, 0x4D2AC868},
     {0, 4, 3, 1, 5, 0, 5, 4, 4, 5, 1, 0, 5, 3, 1, 2},
     {19, 9, 40, 37, 4, 28, 29, 33, 16, 19, 22, 34}},
    {12345,
     {0xCC0BE1BE, 0xA3B84141, 0xD38829FB, 0x87B4EA9D, 0x451F9095, 0xD3D3725A},
     {1, 3, 5, 5, 2, 3, 3, 4, 0, 4, 3, 5, 5, 5, 2, 3},
     {1, 29, 21, 26, 27, 23, 11, 12, 32, 44, 43, 45}},
    {1700000000,
     {0x9A057828, 0x5314277A, 0x17A10880, 0xD4FA4B1F, 0x1A371D33, 0xA16D4010},
     {0, 2, 0, 3, 0, 2, 0, 0, 2, 0, 3, 3, 2, 4, 1, 1},
     {40, 0, 31, 51, 16, 34, 8, 40, 23, 6, 24, 35}},
};
} // namespace

TEST(Random, ReproducesKnownSequences)
{
    for (const Sequence& expected : kSequences)
    {
        SCOPED_TRACE(expected.seed);
        EXPECT_THAT(Draw(expected.seed, kWholeWord, 6), ElementsAreArray(expected.words));
        EXPECT_THAT(Draw(expected.seed, 6, 16), ElementsAreArray(expected.dice));
        EXPECT_THAT(Draw(expected.seed, 52, 12), ElementsAreArray(expected.cards));
    }
}

TEST(Random, KeepsTheRegisterRightAcrossManyWraps)
{
    // The thousandth word has gone round the 250-word table four times.
    EXPECT_EQ(Draw(1, kWholeWord, 1000).back(), 0xA85D3DD0u);
}

TEST(Random, SeedZeroLeavesOnlyTheForcedWords)
{
    // The first words are word j XOR word j + 103; of these only 103 = 3 + 5 x 20 and
    // 108 = 3 + 5 x 21 among the partners, and word 3 itself, are forced.
    EXPECT_THAT(Draw(0, kWholeWord, 6),
                ElementsAreArray({0x800u, 0u, 0u, 0x80000000u, 0u, 0x400u}));
    // A new generator is in the same state.
    Random fresh;
    EXPECT_EQ(fresh.Next(kWholeWord), 0x800u);
}

TEST(Random, NextOfOneIsAlwaysZero)
{
    EXPECT_THAT(Draw(12345, 1, 500), Each(0u));
}

TEST(Random, MaskRejectsValuesAboveTheBound)
{
    // Next (6) takes the low three bits of each word and skips words whose bits are 6 or 7.
    const std::vector<uint32_t> words = Draw(1700000000, kWholeWord, 400);
    std::vector<uint32_t> expected;
    for (uint32_t word : words)
        if ((word & 7) < 6)
            expected.push_back(word & 7);
    ASSERT_LT(expected.size(), words.size());
    EXPECT_THAT(Draw(1700000000, 6, static_cast<int>(expected.size())), ElementsAreArray(expected));
}

TEST(Random, NextOfZeroReturnsZeroWithoutDrawing)
{
    Random random;
    random.Seed(1);
    EXPECT_EQ(random.Next(0), 0u);
    EXPECT_EQ(random.Next(kWholeWord), kSequences[0].words[0]);
}

TEST(Random, ReseedingRestartsTheSequence)
{
    Random random;
    random.Seed(77);
    const uint32_t first = random.Next(1000);
    random.Next(1000);
    random.Seed(77);
    EXPECT_EQ(random.Next(1000), first);
    EXPECT_EQ(random.GetSeed(), 77u);
    EXPECT_EQ(Draw(4242, 100, 300), Draw(4242, 100, 300));
}

TEST(Random, LargeSeedsAreTakenModuloTheParkMillerModulus)
{
    // The calendar clock passes 2^31 in 2038; such seeds must not leave the generator's range.
    EXPECT_EQ(Draw(0x80000000u, kWholeWord, 50), Draw(1, kWholeWord, 50));
    EXPECT_EQ(Draw(4'000'000'000u, kWholeWord, 50), Draw(1'852'516'353u, kWholeWord, 50));
    // Multiples of 2^31 - 1 would give seed 0's poor table; they start from 1 instead.
    EXPECT_EQ(Draw(0x7FFFFFFFu, kWholeWord, 50), Draw(1, kWholeWord, 50));
    EXPECT_EQ(Draw(0xFFFFFFFEu, kWholeWord, 50), Draw(1, kWholeWord, 50));
    Random random;
    random.Seed(4'000'000'000u);
    EXPECT_EQ(random.GetSeed(), 4'000'000'000u);
}

TEST(Random, ApplicationGeneratorHelpers)
{
    EXPECT_EQ(RandomBelow(10), 0u); // no application generator yet
    Random random;
    random.Seed(1);
    SetApplicationRandom(&random);
    EXPECT_EQ(RandomBelow(0), 0u);
    EXPECT_EQ(RandomRange(3, 3), 3);
    // RandomBelow (0) drew nothing and RandomRange (3, 3) drew one word.
    EXPECT_EQ(RandomBelow(kWholeWord), kSequences[0].words[1]);
    EXPECT_EQ(RandomRange(-5, 5), -5 + 3); // mask 15 on 0x38749553
    SetApplicationRandom(nullptr);
}

namespace
{
// A run given a seed repeats: every generator that would start from the clock takes the seed.
TEST(Random, TheClockSeedIsTheFixedSeedWhileOneIsSet)
{
    const uint32_t before = static_cast<uint32_t>(std::time(nullptr));
    EXPECT_GE(ClockSeed(), before);
    SetClockSeed(77);
    EXPECT_EQ(ClockSeed(), 77u);
    EXPECT_EQ(ClockSeed(), 77u);
    SetClockSeed(std::nullopt);
    EXPECT_GE(ClockSeed(), before);
}
} // namespace
