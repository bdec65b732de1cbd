/*
 * Checks how much a computer player bets, and the multiplier behind it, for different characters,
 * streaks, banks and tournament standings. Two generators get the same seed: the table draws from
 * one, and the test draws from the other to work out the expected bet. The test must therefore
 * make its draws in the same order as the table does.
 */
#include "casino/characters/BoardCharacter.h"
#include "engine/platform/Random.h"
#include "tests/games/paigow/PaigowTableFixture.h"

namespace
{
using paigow_table::PaigowTableTest;

// A character kind, not a seat: the seat 3 whose bank is raised in the tournament test is
// unrelated.
constexpr int32_t kLeo = 3;
constexpr int32_t kBettor = 1;

// The application's generator and a twin seeded alike, which foretells its draws.
class PaigowComputerBetTest : public PaigowTableTest
{
protected:
    void SetUp() override
    {
        PaigowTableTest::SetUp();
        Sit();
        SetApplicationRandom(&generator);
        m = room->GetMinimumBet();
        maximum = room->GetTableMaximum();
    }

    void TearDown() override
    {
        // The generator is a member of this fixture, so the application must let go of it before
        // it is destroyed.
        SetApplicationRandom(nullptr);
        PaigowTableTest::TearDown();
    }

    void Seed(uint32_t seed)
    {
        generator.Seed(seed);
        twin.Seed(seed);
    }

    // Gives 0 to n - 1 and advances only the twin, leaving the table's generator where Seed put
    // it.
    int32_t Draw(uint32_t n) { return static_cast<int32_t>(twin.Next(n)); }

    // The bet is computed for the current seat without arguments, so everything it depends on is
    // set on that seat first.
    int32_t BetOf(int32_t kind, int32_t streak, int32_t bank)
    {
        Seat(kBettor).GetCharacter()->SetCharacter(kind, 0);
        Seat(kBettor).SetStreak(streak);
        SetBank(kBettor, MakeMoney(bank, 0));
        table->SetCurrentSeat(kBettor);
        return table->ComputeComputerBet();
    }

    Random generator;
    Random twin;
    int32_t m = 0;
    int32_t maximum = 0;
};

TEST_F(PaigowComputerBetTest, ACautiousCharacterBetsAMultipleOfTheMinimumOnlyOnAFirstDrawOfZero)
{
    int32_t multiples = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed)
    {
        Seed(seed);
        const int32_t r1 = Draw(5);
        const int32_t r2 = Draw(5);
        const int32_t expected = r1 == 0 ? (r2 + 1) * m : m;
        // A second draw of 0 also gives the bare minimum, so only larger ones count as proof that
        // the seeds reached a real multiple.
        multiples += r1 == 0 && r2 > 0;
        EXPECT_EQ(BetOf(kLeo, 0, 100000), expected) << seed;
    }
    EXPECT_GT(multiples, 0);
}

TEST_F(PaigowComputerBetTest, ALongLosingStreakCountsAsOneOfOneToFive)
{
    for (uint32_t seed = 1; seed <= 40; ++seed)
    {
        Seed(seed);
        // This draw comes first and replaces the -6. With draws 1, 0, 2, 4 the streak is -2 and
        // the raw bet 3 * 10 - 2 * 2 = 26 minimums. A bad streak can push it below zero, where the
        // clamp gives the minimum.
        const int32_t streak = -(1 + Draw(5));
        const int32_t r1 = Draw(5);
        const int32_t r2 = Draw(5);
        const int32_t r3 = Draw(5);
        constexpr int32_t kMultiplier = 10; // Elayne
        const int32_t raw =
            (r2 + 1) * m * (kMultiplier / (r1 + 1)) + (kMultiplier / (r3 + 1)) * streak * m;
        EXPECT_EQ(BetOf(1, -6, 100000), std::clamp(raw, m, maximum)) << seed;
    }
}

TEST_F(PaigowComputerBetTest, BetsStayWithinTheMaximumTheBankAndTheMinimum)
{
    Seed(7);
    for (int32_t kind = 0; kind < 10; ++kind)
        for (int32_t streak : {-9, -3, 0, 4, 30})
            for (int32_t bank : {2, 60, 400, 1000000})
            {
                const int32_t bet = BetOf(kind, streak, bank);
                EXPECT_GE(bet, m);
                // The minimum wins over a smaller bank, so a player short of it is still expected
                // to bet exactly the minimum.
                EXPECT_LE(bet, std::max(m, std::min(maximum, bank)));
            }
}

TEST_F(PaigowComputerBetTest, InTheLastTournamentRoundABetPassesTheLeaderByTheMinimum)
{
    game->SetTournamentPlay(1);
    room->SetTournamentRounds(5);
    table->SetRoundCount(5);
    for (int32_t seat = 0; seat < 4; ++seat)
        SetBank(seat, MakeMoney(500, 0));
    SetBank(3, MakeMoney(612, 0));
    Seed(3);
    // Behind by 112: 112 + the minimum, up to a multiple of 5.
    const int32_t pass = 612 + m - 500;
    // Adding 4 before the whole division rounds up: a minimum of 10 would make 122 into 125, while
    // 120 would stay 120.
    EXPECT_EQ(BetOf(kLeo, 0, 500), (pass + 4) / 5 * 5);
    // Out of reach: the ordinary bet.
    SetBank(3, MakeMoney(500 + maximum + 1, 0));
    EXPECT_GE(BetOf(kLeo, 0, 500), m);
}

TEST_F(PaigowComputerBetTest, WithNoBankAboveZeroTheTournamentMultiplierIsTheNormalOne)
{
    game->SetTournamentPlay(1);
    room->SetTournamentRounds(20);
    table->SetRoundCount(1);
    // With every bank at zero there is no standing to compare, so the character's own multiplier
    // of 2 is expected.
    for (int32_t seat = 0; seat < 4; ++seat)
        SetBank(seat, MakeMoney(0, 0));
    table->SetCurrentSeat(kBettor);
    Seat(kBettor).GetCharacter()->SetCharacter(2, 0);
    EXPECT_EQ(table->GetBetMultiplier(), 2);
    // Far ahead and far behind in a real standing.
    SetBank(0, MakeMoney(1000, 0));
    // Holding 400 against a leader's 1000 raises the multiplier to 5; holding 4000 against the
    // same 1000 raises it to 8.
    SetBank(kBettor, MakeMoney(400, 0));
    EXPECT_EQ(table->GetBetMultiplier(), 5);
    SetBank(kBettor, MakeMoney(4000, 0));
    EXPECT_EQ(table->GetBetMultiplier(), 8);
}
} // namespace
