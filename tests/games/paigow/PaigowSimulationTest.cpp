/*
 * Plays thousands of seeded rounds and checks after each that no cent appears or vanishes.
 * Simulate runs each round through PlayCheckedRound, which steps the table state by state and sums
 * HouseTake over the settlements; the seats' banks plus that running take must equal the starting
 * total. HouseTake works from the settled bet's stake and result, not from bank changes, so a
 * wrong payout cannot cancel itself out.
 */
#include "engine/platform/Random.h"
#include "tests/games/paigow/PaigowTableFixture.h"

#include <set>

namespace
{
using namespace paigow_table;

constexpr int32_t kHumanSeat = 2;
constexpr int32_t kIdYes = 6;

int64_t Cents(const Money& money)
{
    return int64_t{money.dollars} * 100 + money.cents;
}

// Seeded rounds through the table's steps, with the house's take worked out from each
// settlement on its own: the banks and the take must always sum to the start.
class PaigowSimulationTest : public PaigowTableTest
{
protected:
    void SetUp() override
    {
        PaigowTableTest::SetUp();
        generator.Seed(20261219);
        SetApplicationRandom(&generator);
    }

    void TearDown() override
    {
        // Unset before the base teardown, because the pointer given in SetUp is to this fixture's
        // own member.
        SetApplicationRandom(nullptr);
        PaigowTableTest::TearDown();
    }

    int64_t BankTotal()
    {
        std::set<GamblersBank*> banks;
        int64_t total = 0;
        // A bank shared by several seats is counted once; the dealer's seat is left out, as its
        // money belongs to the house.
        for (int32_t seat = 0; seat < Paigow::kDealerSeat; ++seat)
            if (banks.insert(Seat(seat).GetBank()).second)
                total += Cents(Bank(seat));
        return total;
    }

    // What the house gains from one settled stake.
    int64_t HouseTake(int32_t seat)
    {
        const CasinoBet& bet = *table->GetArea(seat)->GetBet(0, 0);
        const Money stake = bet.GetPreviousAmount();
        const int64_t whole = Cents(stake);
        // The division drops fractions of a dollar: for a 19.00 stake, 19 * 95 / 100 is 18, so the
        // result is 1800 cents.
        const int64_t commissionFree = int64_t{stake.dollars} * 95 / 100 * 100;
        const int32_t result = bet.GetLastResult();
        if (table->GetBanker() == Paigow::kDealerSeat)
            return result == CasinoBet::kLost  ? whole
                   : result == CasinoBet::kWon ? -(commissionFree + stake.cents)
                                               : 0;
        // The dealer's own bet is house money, won or lost whole with no commission.
        if (seat == Paigow::kDealerSeat)
            return result == CasinoBet::kLost ? -whole : result == CasinoBet::kWon ? whole : 0;
        // A 100.64 stake leaves the house 564 cents when lost (10064 - 9500) and 500 when won, as
        // the banker pays it whole but the seat receives 95.64.
        return result == CasinoBet::kLost  ? whole - commissionFree
               : result == CasinoBet::kWon ? whole - commissionFree - stake.cents
                                           : 0;
    }

    void CheckBanks()
    {
        for (int32_t seat = 0; seat < Paigow::kDealerSeat; ++seat)
        {
            const Money bank = Bank(seat);
            ASSERT_GE(bank.dollars, 0) << seat;
            ASSERT_TRUE(bank.cents >= 0 && bank.cents <= 99) << seat;
        }
    }

    // One round from its opening; the house's take of it.
    int64_t PlayCheckedRound()
    {
        table->OpenRound();
        int64_t take = 0;
        for (int32_t step = 0; step < 300 && table->GetNextState() != Paigow::kStateRoundOver;
             ++step)
        {
            const int32_t state = table->GetNextState();
            // Read before the step, which may pass the turn on or take the bet out of the bank.
            const int32_t seat = table->GetCurrentSeat();
            const bool computerBets = state == Paigow::kStateBet && !table->IsHumanTurn();
            const int32_t bankBefore = computerBets ? Bank(seat).dollars : 0;
            Step(state);
            if (computerBets)
            {
                const int32_t bet = table->GetArea(seat)->GetBet(0, 0)->GetDollars();
                const int32_t m = room->GetMinimumBet();
                EXPECT_GE(bet, m);
                // A bank short of the minimum may still bet it: with a minimum of 5 and 3 dollars
                // left, the bound is max(5, 3) = 5.
                EXPECT_LE(bet, std::max(m, std::min(room->GetTableMaximum(), bankBefore)));
            }
            if (state == Paigow::kStateSettle)
                take += HouseTake(seat);
        }
        EXPECT_EQ(table->GetNextState(), Paigow::kStateRoundOver);
        return take;
    }

    void Simulate(int32_t rounds)
    {
        const int64_t start = BankTotal();
        int64_t house = 0;
        // A failed ASSERT in CheckBanks leaves only that function, so the loop condition has to
        // stop the run.
        for (int32_t round = 0; round < rounds && !HasFatalFailure(); ++round)
        {
            if (round > 0)
                table->NextRound();
            platform.QueueAnswer(kIdYes);
            house += PlayCheckedRound();
            bankedRounds += table->GetBanker() != Paigow::kDealerSeat;
            CheckBanks();
            ASSERT_EQ(BankTotal() + house, start) << "round " << round;
        }
    }

    Random generator;
    int32_t bankedRounds = 0;
};

TEST_F(PaigowSimulationTest, FourComputerSeatsAgainstTheDealerConserveEveryCent)
{
    Sit();
    for (int32_t seat = 0; seat < Paigow::kDealerSeat; ++seat)
        SetBank(seat, MakeMoney(200000, 37));
    Simulate(3000);
    EXPECT_EQ(bankedRounds, 0);
}

TEST_F(PaigowSimulationTest, APlayerBankerAndTheDealersBetConserveEveryCent)
{
    PlanHuman(0, "Ann", MakeMoney(5000000, 0), 1);
    SetOption(Paigow::kPlayerBankers, 1);
    Sit();
    // The human keeps the bank planned above; the odd cents elsewhere make sums carry into
    // dollars.
    for (int32_t seat = 0; seat < Paigow::kDealerSeat; ++seat)
        if (seat != kHumanSeat)
            SetBank(seat, MakeMoney(200000, 51));
    humanBet = MakeMoney(25, 0);
    Simulate(3000);
    // One round in five is the human's turn to bank.
    EXPECT_EQ(bankedRounds, 600);
}
} // namespace
