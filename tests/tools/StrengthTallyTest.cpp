#include "tools/poker-strength/StrengthTally.h"

#include "tools/poker-strength/StrengthSeating.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace
{
// Three batches of two hands; kind 1 wins 1, 3 | 2, 2 | -1, 5 big blinds and kind 2 plays only
// in the last batch. Kind 1's rate is 12 / 6 = 2 a hand; the batch sums stray from 2 x 2 by
// 0, 0 and 0, so the error is 0. Kind 3 wins 4, 0 | 0, 0 | 2, 0: rate 1, batch offsets
// 2, -2, 0, so the error is 100 x sqrt(8 / 6) / 2.
StrengthTally ThreeBatches()
{
    constexpr double kWins[3][2] = {{1, 3}, {2, 2}, {-1, 5}};
    constexpr double kThirdKind[3][2] = {{4, 0}, {0, 0}, {2, 0}};
    StrengthTally tally(2);
    for (int32_t batch = 0; batch < 3; ++batch)
        for (int32_t hand = 0; hand < 2; ++hand)
        {
            tally.Add(1, kWins[batch][hand]);
            tally.Add(3, kThirdKind[batch][hand]);
            if (batch == 2)
                tally.Add(2, 7);
            tally.EndHand();
        }
    return tally;
}

TEST(StrengthTallyTest, RatesAndErrorsComeFromTheBatchSums)
{
    const StrengthTally tally = ThreeBatches();
    ASSERT_EQ(tally.Batches(), 3);
    const StrengthTally::Figure first = tally.Of(1);
    EXPECT_EQ(first.hands, 6);
    EXPECT_DOUBLE_EQ(first.perHundred, 200);
    EXPECT_DOUBLE_EQ(first.standardError, 0);
    const StrengthTally::Figure third = tally.Of(3);
    EXPECT_DOUBLE_EQ(third.perHundred, 100);
    EXPECT_NEAR(third.standardError, 100 * std::sqrt(8.0 / 6) / 2, 1e-9);
    // A kind seen in one batch only: its rate, and an error as wide as its batches allow.
    const StrengthTally::Figure second = tally.Of(2);
    EXPECT_EQ(second.hands, 2);
    EXPECT_DOUBLE_EQ(second.perHundred, 700);
    EXPECT_EQ(tally.Of(0).hands, 0);
}

TEST(StrengthTallyTest, AnOpenBatchIsNotCountedAndWrittenBatchesMergeWhole)
{
    StrengthTally tally = ThreeBatches();
    tally.Add(1, 1000);
    tally.EndHand();
    EXPECT_DOUBLE_EQ(tally.Of(1).perHundred, 200);

    StrengthTally merged(2);
    ASSERT_TRUE(merged.Read(tally.Write()));
    merged.Merge(ThreeBatches());
    EXPECT_EQ(merged.Batches(), 6);
    EXPECT_EQ(merged.Of(1).hands, 12);
    EXPECT_DOUBLE_EQ(merged.Of(3).perHundred, 100);
}

TEST(StrengthTallyTest, AReportThatIsNotWholeIsRefused)
{
    const std::string counts = " 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0";
    for (const std::string& text :
         {std::string("batch") + counts + "\n", std::string("batch") + counts + " -1\n",
          std::string("match") + counts + " 1\n", std::string("batch 0 x") + counts + "\n"})
    {
        StrengthTally tally(2);
        EXPECT_FALSE(tally.Read(text)) << text;
    }
    StrengthTally tally(2);
    EXPECT_TRUE(tally.Read(std::string("batch") + counts + " 1\n"));
}

// Over one cycle of seatings at the seven computer chairs around the caller's, no two chairs
// share a personality, each personality sits in every chair, and every two of them sit at the
// table together.
TEST(StrengthTallyTest, SeatingsMeetEveryChairAndEveryOtherPersonality)
{
    constexpr int32_t kChairs[] = {0, 1, 2, 3, 4, 6, 7};
    std::set<std::pair<int32_t, int32_t>> chairsTaken;
    std::set<std::pair<int32_t, int32_t>> pairsMet;
    const int64_t hands =
        int64_t{StrengthSeating::kHandsPerBlock} * StrengthSeating::kBlocksPerCycle;
    for (int64_t hand = 0; hand < hands; ++hand)
    {
        std::set<int32_t> seated;
        for (int32_t chair : kChairs)
        {
            const int32_t personality = StrengthSeating::PersonalityAt(hand, chair);
            ASSERT_GE(personality, 1);
            ASSERT_LE(personality, StrengthSeating::kPersonalities);
            chairsTaken.insert({personality, chair});
            for (int32_t other : seated)
                pairsMet.insert({std::min(other, personality), std::max(other, personality)});
            seated.insert(personality);
        }
        ASSERT_EQ(seated.size(), std::size(kChairs)) << "hand " << hand;
    }
    EXPECT_EQ(chairsTaken.size(), StrengthSeating::kPersonalities * std::size(kChairs));
    EXPECT_EQ(pairsMet.size(), 45u);
}
} // namespace
