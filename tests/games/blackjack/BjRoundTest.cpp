#include "engine/platform/Random.h"
#include "tests/games/blackjack/BjTableFixture.h"

#include <gtest/gtest.h>
#include <set>

namespace
{
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
constexpr int32_t kRounds = 100'000;
#else
constexpr int32_t kRounds = 3'000;
#endif

using bj_table::BjTableTest;
using bj_table::RoundWatcher;

class BjRoundTest : public BjTableTest
{
protected:
    // A shoe that ran out mid-round never dealt a card that was still on the table.
    bool NoCardTwice() const
    {
        std::set<const kelObject*> seen;
        for (int32_t seat = 0; seat < Bj::kSeats; ++seat)
            for (int32_t i = 0; i < Seat(seat).GetHand().Count(); ++i)
                if (!seen.insert(Seat(seat).GetHand().At(i)).second)
                    return false;
        return true;
    }

    // A rule block drawn from the listed values of every byte.
    void DrawRules(Random& random)
    {
        constexpr uint8_t kDecks[] = {1, 2, 4, 6};
        constexpr uint8_t kSplitting[] = {0, 1, 3};
        SetRuleByte(BjRules::kDecksByte, kDecks[random.Next(4)]);
        SetRuleByte(BjRules::kShuffleByte, static_cast<uint8_t>(10 * (1 + random.Next(8))));
        SetRuleByte(BjRules::kInsuranceByte, static_cast<uint8_t>(random.Next(2)));
        SetRuleByte(BjRules::kSurrenderByte, static_cast<uint8_t>(random.Next(2)));
        SetRuleByte(BjRules::kHitsSoft17Byte, static_cast<uint8_t>(random.Next(2)));
        SetRuleByte(BjRules::kSplittingByte, kSplitting[random.Next(3)]);
        SetRuleByte(BjRules::kDoubleAfterSplitByte, static_cast<uint8_t>(random.Next(2)));
        SetRuleByte(BjRules::kResplitAcesByte, static_cast<uint8_t>(random.Next(2)));
        SetRuleByte(BjRules::kDoubleRuleByte, static_cast<uint8_t>(random.Next(5)));
        SetRuleByte(BjRules::kShowTotalsByte, static_cast<uint8_t>(random.Next(2)));
        SetRuleByte(BjRules::kCardCountByte, static_cast<uint8_t>(random.Next(2)));
        SetRuleByte(BjRules::kPerspectiveByte, static_cast<uint8_t>(random.Next(2)));
        constexpr int32_t kStakes[] = {5, 10, 25};
        game->SetTableStakes(kStakes[random.Next(3)]);
    }
};

// Every round of computer seats runs to its end by itself, over rule blocks that change between
// rounds, and every seat's bank moves by exactly what its cards won or lost.
TEST_F(BjRoundTest, ComputerRoundsPayWhatTheCardsSay)
{
    EnterTable();
    Random random;
    random.Seed(2024);
    RoundWatcher watcher(Table());
    int32_t rounds = 0;
    const int32_t wanted = kRounds;
    for (int64_t frame = 0; rounds < wanted && frame < 400LL * wanted; ++frame)
    {
        RunOneFrame(*game);
        if (!watcher.Frame(State()))
            continue;
        ++rounds;
        int64_t expected = 0;
        int64_t actual = 0;
        const int32_t wrong = watcher.FirstWrongSeat(expected, actual);
        ASSERT_EQ(wrong, -1) << "round " << rounds << ": expected " << expected << " cents, got "
                             << actual;
        ASSERT_TRUE(NoCardTwice()) << "round " << rounds;
        DrawRules(random);
    }
    EXPECT_EQ(rounds, wanted);
    EXPECT_GT(watcher.hands, 3 * wanted);
}

// Rule bytes straight from a damaged file, any value at all, still play round after round.
TEST_F(BjRoundTest, AnyRuleBytesStillPlay)
{
    EnterTable();
    Random random;
    random.Seed(99);
    RoundWatcher watcher(Table());
    int32_t rounds = 0;
    for (int32_t frame = 0; rounds < 300 && frame < 400 * 300; ++frame)
    {
        RunOneFrame(*game);
        if (!watcher.Frame(State()))
            continue;
        ++rounds;
        int64_t expected = 0;
        int64_t actual = 0;
        ASSERT_EQ(watcher.FirstWrongSeat(expected, actual), -1) << "round " << rounds;
        for (int32_t offset = 0; offset < BjRules::kRuleBytes; ++offset)
            SetRuleByte(offset, static_cast<uint8_t>(random.Next(256)));
    }
    EXPECT_EQ(rounds, 300);
}
} // namespace
