// Money through the real table: four seats bet at random over thousands of seeded rolls, every
// area settles through the kit's bets, and after each roll's sweeps the banks plus the open
// stakes have moved by the seats' nets less the commissions charged, to the cent.
#include "engine/platform/Random.h"
#include "tests/games/craps/CrapsTableFixture.h"

#include <gtest/gtest.h>

namespace
{
using namespace CrapsRules;
using craps_test::CrapsTableTest;

constexpr uint32_t kSeed = 16016;
constexpr int32_t kRolls = 2000;
constexpr int32_t kChips[] = {0, 1, 5, 6, 12, 25, 60, 100};

class CrapsMoneyTest : public CrapsTableTest
{
protected:
    int64_t Cents(const Money& money) { return int64_t{money.dollars} * 100 + money.cents; }

    int64_t TableCents()
    {
        int64_t total = 0;
        for (int32_t seat = 0; seat < kSeatCount; ++seat)
        {
            Money open;
            craps->GetSeatBetTotal(seat, open);
            total += Cents(Seat(seat).GetBank()->GetAmount()) + Cents(open);
        }
        return total;
    }

    // A few clicks a seat, on any area, adding or taking back; returns the commissions charged.
    int64_t BetAtRandom(Random& random)
    {
        int64_t commissions = 0;
        for (int32_t seat = 0; seat < kSeatCount; ++seat)
            for (uint32_t click = random.Next(4); click > 0; --click)
            {
                const int32_t area = static_cast<int32_t>(random.Next(kAreaCount));
                const int32_t chip = kChips[random.Next(std::size(kChips))];
                const bool adding = random.Next(5) != 0;
                craps->SetCurrentPlayer(seat);
                Seat(seat).SetBetAmount(chip, 0);
                const int64_t before = TableCents();
                const int32_t stake = Stake(area, seat);
                Area(area).PlaceBet(adding, {}, 0, 1);
                const int32_t placed = Stake(area, seat) - stake;
                const int64_t commission = IsBuyOrLay(Area(area).GetAreaKind()) && placed > 0
                                               ? Commission(placed) * 100
                                               : 0;
                // Placing only moves money between the bank and the table, but for the
                // commission on what was placed.
                EXPECT_EQ(before - TableCents(), commission) << "area " << area;
                commissions += commission;
            }
        return commissions;
    }
};

TEST_F(CrapsMoneyTest, BanksAndStakesMoveByTheNetsOverSeededRolls)
{
    Random random;
    random.Seed(kSeed);
    Craps::Options options;
    for (int32_t roll = 0; roll < kRolls; ++roll)
    {
        options.oddsMultiple = ValidOddsMultiple(static_cast<int32_t>(random.Next(11)));
        options.takeMaxOdds = static_cast<int32_t>(random.Next(2));
        options.allBetsWorking = random.Next(8) == 0;
        craps->SetOptions(options);
        const int64_t start = TableCents();
        const int64_t commissions = BetAtRandom(random);
        const int32_t die1 = static_cast<int32_t>(random.Next(6)) + 1;
        const int32_t die2 = static_cast<int32_t>(random.Next(6)) + 1;
        Roll(die1, die2);
        int64_t nets = 0;
        for (int32_t seat = 0; seat < kSeatCount; ++seat)
            nets += Cents(Seat(seat).GetSessionNet());
        Sweep();
        ASSERT_EQ(TableCents() - start, nets - commissions) << "roll " << roll;
        // No decided bet outlives its roll.
        for (int32_t area = 0; area < kAreaCount; ++area)
            for (int32_t row = 0; row < 4; ++row)
            {
                const CasinoBet* bet = Area(area).GetBet(row, 0);
                if (bet && bet->GetDollars() != 0)
                {
                    ASSERT_TRUE(bet->GetLastResult() == CasinoBet::kNone ||
                                bet->GetLastResult() == NoDecision)
                        << "area " << area << " roll " << roll;
                }
            }
        // A bank that runs dry is topped up between rolls, outside the check.
        for (int32_t seat = 0; seat < kSeatCount; ++seat)
            if (Bank(seat) < 100)
                Seat(seat).GetBank()->SetAmount(MakeMoney(5000, 0));
    }
}
} // namespace
