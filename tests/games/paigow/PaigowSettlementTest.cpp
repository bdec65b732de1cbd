#include "tests/games/paigow/PaigowTableFixture.h"

namespace
{
using paigow_table::PaigowTableTest;

// Two pair behind aces in front; no pair up to a nine; a five-card hand that beats the weak
// hand's but a two-card hand that loses to it; the weak hand's ranks in other suits.
constexpr const char* kStrong = "Ac Ad Kc Kd Qc Qd 2s";
constexpr const char* kWeak = "9h 8s 7d 5c 4h 3s 2d";
constexpr const char* kSplit = "7h 6c Jh Th 9c 8c 3h";
constexpr const char* kWeakCopy = "9d 8d 7s 5d 4s 3d 2h";

struct SettleCase
{
    const char* banker;
    const char* seat;
    Money stake;
    int32_t lowWon;
    int32_t highWon;
    Money seatChange;   // from before the stake was placed
    Money bankerChange; // a player banker's
};

class PaigowSettlementTest : public PaigowTableTest
{
protected:
    static constexpr int32_t kBettor = 0;

    void Settle(int32_t banker, const SettleCase& c)
    {
        table->SetBanker(banker);
        table->SetPhase(Paigow::kSettlement);
        const Money start = MakeMoney(1000, 0);
        SetBank(kBettor, start);
        if (banker != Paigow::kDealerSeat)
            SetBank(banker, MakeMoney(10000, 0));
        Stake(kBettor, c.stake);
        GiveSetHand(banker, c.banker);
        GiveSetHand(kBettor, c.seat);
        table->SetCurrentSeat(kBettor);
        table->SettleSeat();
        EXPECT_EQ(Seat(kBettor).GetLowWon(), c.lowWon) << c.seat;
        EXPECT_EQ(Seat(kBettor).GetHighWon(), c.highWon) << c.seat;
        Money change;
        AddMoney(Bank(kBettor), Negated(start), change);
        EXPECT_EQ(change.dollars, c.seatChange.dollars) << c.seat;
        EXPECT_EQ(change.cents, c.seatChange.cents) << c.seat;
        if (banker != Paigow::kDealerSeat)
        {
            AddMoney(Bank(banker), MakeMoney(-10000, 0), change);
            EXPECT_EQ(change.dollars, c.bankerChange.dollars) << c.seat;
            EXPECT_EQ(change.cents, c.bankerChange.cents) << c.seat;
        }
        table->GetArea(kBettor)->ResetBets();
    }
};

TEST_F(PaigowSettlementTest, AgainstTheDealerAWinIsPaidLessTheCommission)
{
    Sit();
    const SettleCase cases[] = {
        {kWeak, kStrong, {100, 50}, 1, 1, {95, 50}, {}},
        {kWeak, kStrong, {100, 0}, 1, 1, {95, 0}, {}},
        {kWeak, kStrong, {19, 0}, 1, 1, {18, 0}, {}},
        {kStrong, kWeak, {100, 50}, 0, 0, {-100, -50}, {}},
        {kWeak, kSplit, {100, 50}, 0, 1, {0, 0}, {}},
        // Equal hands go to the banker.
        {kWeak, kWeakCopy, {100, 50}, 0, 0, {-100, -50}, {}},
    };
    for (const SettleCase& c : cases)
        Settle(Paigow::kDealerSeat, c);
}

TEST_F(PaigowSettlementTest, APlayerBankerPaysInFullAndCollectsLessTheCommission)
{
    Sit();
    constexpr int32_t kBanker = 2;
    const SettleCase cases[] = {
        {kWeak, kStrong, {100, 0}, 1, 1, {95, 0}, {-100, 0}},
        {kStrong, kWeak, {100, 0}, 0, 0, {-100, 0}, {95, 0}},
        // The seat keeps its cents on a win and the banker never sees a lost stake's cents;
        // 64 cents and more carry into the dollars instead of overflowing.
        {kWeak, kStrong, {100, 64}, 1, 1, {95, 64}, {-100, -64}},
        {kWeak, kStrong, {100, 99}, 1, 1, {95, 99}, {-100, -99}},
        {kStrong, kWeak, {100, 64}, 0, 0, {-100, -64}, {95, 0}},
        {kWeak, kSplit, {100, 64}, 0, 1, {0, 0}, {0, 0}},
        {kWeak, kWeakCopy, {100, 0}, 0, 0, {-100, 0}, {95, 0}},
    };
    for (const SettleCase& c : cases)
        Settle(kBanker, c);
    EXPECT_GE(Bank(kBettor).cents, 0);
    EXPECT_LE(Bank(kBettor).cents, 99);
}
} // namespace
