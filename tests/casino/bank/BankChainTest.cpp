#include "casino/bank/CasinoBet.h"
#include "casino/bank/CreditLevel.h"
#include "tests/casino/TableKitFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace
{
using table_kit::TableKitTest;

int64_t Cents(const Money& money)
{
    return int64_t{money.dollars} * 100 + money.cents;
}

// Bets placed, taken back and settled at random odds, loans taken and repaid, and one player at
// two seats joining and leaving a shared bank: every cent is somewhere, in a bank, on the felt
// or in the house's tally.
class BankChainTest : public TableKitTest
{
protected:
    void SetUp() override
    {
        TableKitTest::SetUp();
        Casino();
        PlanHuman(0, "Ann", MakeMoney(2'000, 0), 1);
        PlanHuman(1, "Ann", MakeMoney(2'000, 0), 1);
        table = &Enter();
        ann = table->gamblers[0];
        second = table->gamblers[1];
        second->ShareBank(ann->GetBank());
    }

    int64_t Banks() const
    {
        int64_t total = Cents(ann->GetBank()->GetAmount());
        return total;
    }

    int64_t Stakes() const
    {
        int64_t total = 0;
        for (BetArea* area : table->areas)
            for (int32_t row = 0; row < 2; ++row)
                total += Cents(area->GetBet(row, 0)->GetAmount());
        return total;
    }

    void Step(std::mt19937& random)
    {
        struct Odds
        {
            int32_t numerator;
            int32_t denominator;
        };
        constexpr Odds kOdds[] = {{1, 1}, {3, 2}, {7, 5}, {6, 5}, {35, 1}, {2, 1}};
        Gambler* gambler = random() % 2 ? ann : second;
        table->current = gambler;
        BetArea& area = *table->areas[random() % 2];
        CasinoBet& bet = *area.GetBet(gambler->GetSeat(), 0);
        const uint8_t loanBefore = game->GetPlayerRecord(0)->loanOutstanding;
        switch (random() % 8)
        {
            case 0:
            case 1:
            case 2:
                gambler->SetBetAmount(Scaled(random() % 300), 0);
                ClickArea(*table, gambler->GetSeat() == 0 ? 0 : 1,
                          random() % 4 ? kelEvent::kLeftButton : kelEvent::kRightButton);
                break;
            case 3:
            case 4:
            {
                const Odds odds = kOdds[random() % std::size(kOdds)];
                bet.SetOdds(odds.numerator, odds.denominator);
                const int32_t result = static_cast<int32_t>(random() % 4);
                const Money netBefore = gambler->GetSessionNet();
                bet.Settle(result, 1);
                house -= Cents(gambler->GetSessionNet()) - Cents(netBefore);
                bet.Reset();
                break;
            }
            case 5:
            {
                const Money bonus =
                    MakeMoney(Scaled(random() % 50), static_cast<int8_t>(random() % 100));
                gambler->GetBank()->AddAmount(bonus);
                house -= Cents(bonus);
                break;
            }
            case 6:
                if (game->GetPlayerRecord(0)->loanOutstanding == 0 && random() % 4 == 0)
                {
                    game->TakeLoan(0);
                    const Money loaned = game->GetPlayerRecord(0)->bank;
                    loan = Cents(loaned) - Cents(ann->GetBank()->GetAmount());
                    loans += loan;
                    ann->GetBank()->SetAmount(loaned, 1, 1);
                }
                break;
            case 7:
                // The seat leaves the shared bank and is linked back, as a change of the
                // line-up does: a private copy of the money, then one bank again. (With a loan
                // outstanding the copy may repay it, which the line-up then sorts out.)
                if (loanBefore)
                    break;
                second->UsePrivateBank();
                EXPECT_EQ(Cents(second->GetBank()->GetAmount()),
                          Cents(ann->GetBank()->GetAmount()));
                second->ShareBank(ann->GetBank());
                break;
        }
        if (loanBefore && !game->GetPlayerRecord(0)->loanOutstanding)
        {
            loans -= loan;
            ++repaid;
        }
    }

    int32_t Scaled(uint32_t dollars) const
    {
        return static_cast<int32_t>(
            std::min<int64_t>(int64_t{dollars} * scale, std::numeric_limits<int32_t>::max()));
    }

    int32_t scale = 1;
    table_kit::TableRoom* table = nullptr;
    Gambler* ann = nullptr;
    Gambler* second = nullptr;
    int64_t house = 0;
    int64_t loans = 0;
    // The loan outstanding, which a repayment takes back whole.
    int64_t loan = 0;
    int32_t repaid = 0;
};

TEST_F(BankChainTest, MoneyIsConservedToTheCent)
{
    for (uint32_t seed : {1u, 7u, 2024u})
    {
        std::mt19937 random(seed);
        const int64_t start = Banks() + Stakes() + house - loans;
        for (int32_t step = 0; step < 3'000; ++step)
        {
            Step(random);
            ASSERT_EQ(Banks() + Stakes() + house - loans, start)
                << "seed " << seed << " step " << step;
        }
    }
    EXPECT_GT(repaid, 0) << "a loan was repaid on the way";
    EXPECT_EQ(Cents(FileBank("Ann")), Cents(ann->GetBank()->GetAmount()));
}

// At the high-stakes tables, banks at their caps and chips worth billions, off-line and then
// on-line, where the cap is near the 32-bit limit: the sums saturate and cap, so no bank or
// stake ever turns negative or passes its cap.
TEST_F(BankChainTest, HugeAmountsNeverOverflow)
{
    static ORVO onlineCore;
    struct Phase
    {
        ORVO* core;
        int32_t stakes;
        int32_t bank;
        int32_t cap;
        int64_t largestStake;
    };
    const Phase phases[] = {
        {nullptr, 0, 1'000'000'000, GamblersBank::kMostDollars, 1'000'000'000},
        {&onlineCore, 2500, 1'999'999'000, GamblersBank::kMostOnlineDollars, 1'000'000},
    };
    scale = 10'000'000;
    // Ann holds the top earned credit level already: no credit card stands over the table and
    // takes its clicks.
    game->GetPlayerRecord(0)->creditLevel = CreditLevel::kHighestEarned;
    std::mt19937 random(99);
    for (const Phase& phase : phases)
    {
        TheORVOCore = phase.core;
        game->SetTableStakes(phase.stakes);
        ann->GetBank()->SetAmount(MakeMoney(phase.bank, 0));
        int64_t largestStakes = 0;
        for (int32_t step = 0; step < 2'000; ++step)
        {
            Step(random);
            const Money bank = ann->GetBank()->GetAmount();
            ASSERT_FALSE(IsNegative(bank)) << "step " << step;
            ASSERT_LE(bank.dollars, phase.cap) << "step " << step;
            ASSERT_GE(Stakes(), 0) << "step " << step;
            largestStakes = std::max(largestStakes, Stakes());
        }
        EXPECT_GE(largestStakes, Cents(MakeMoney(phase.largestStake, 0)));
    }
}
} // namespace
