/*
 * Drives the hold'em betting functions on a live table and checks the pot total, the plaque text,
 * the recorded action code and the seat to act next. The fixture seats the players, and DealIn
 * cuts the table to the chairs a test needs and starts the pot, so it must run before any blind or
 * bet. Hand state sits in one shared object, which is reset before each test. Several tests also
 * compare the table's total money before and after, so a chip lost or created shows up.
 */
#include "games/poker/board/HoldemBetting.h"

#include "engine/kel/kelText.h"
#include "games/poker/board/HoldemHandState.h"
#include "tests/games/poker/PokerTableFixture.h"

namespace poker_table
{
namespace
{
class HoldemBettingTest : public PokerTableTest
{
protected:
    void SetUp() override
    {
        PokerTableTest::SetUp();
        HoldemHandState::Get().Reset();
        PlanHuman(0, "Rena", MakeMoney(5000, 0), 1);
        Sit();
        table->ApplyTableLimits();
    }

    // The first `seats` chairs dealt into a casino Texas hand, the dealer in the last of them.
    void DealIn(int32_t seats, int32_t gameId = 0)
    {
        table->SetGame(gameId);
        for (int32_t chair = seats; chair < PokerGame::kSeats; ++chair)
            Seat(chair).SetKind(PokerPlayer::kEmpty);
        HoldemHandState::Get().dealtCount = table->DealSeatsIn();
        // A failed ASSERT leaves only this helper, so the calling test would still run on, without
        // a dealer or a started pot.
        ASSERT_EQ(HoldemHandState::Get().dealtCount, seats);
        // With the dealer in the last chair, chair 0 is the first seat after it, which is why the
        // tests expect chair 0 to blind first.
        table->SetDealer(seats - 1);
        table->GetPot().StartHand(seats);
    }

    // Seats hold money while the pot counts bet units, so the pot is scaled by the bet unit before
    // the two are added.
    int64_t TableMoney()
    {
        int64_t money = 0;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            money += Seat(chair).GetMoney();
        return money + table->GetPot().GetPotTotal() * table->GetBetUnit();
    }

    std::string Plaque(int32_t chair) { return Seat(chair).GetActionText(0)->GetText(); }
};

TEST_F(HoldemBettingTest, HeadsUpTheFirstSeatBlindsTheWholeEarlyBet)
{
    DealIn(2);
    const int64_t money = TableMoney();
    const int32_t next = HoldemBetting::PostBlinds();
    EXPECT_EQ(table->GetPot().GetPotTotal(), table->GetSmallBet());
    EXPECT_EQ(Plaque(0), "Blind Open");
    // PostBlinds returns a hand index, not a chair number.
    EXPECT_EQ(next, Seat(1).GetHandIndex());
    EXPECT_EQ(HoldemHandState::Get().lastAction, 0);
    EXPECT_EQ(TableMoney(), money);
}

TEST_F(HoldemBettingTest, WithThreeSeatsTheBlindRaiseBringsTheBetToTheEarlyBet)
{
    DealIn(3);
    const int64_t money = TableMoney();
    const int32_t next = HoldemBetting::PostBlinds();
    EXPECT_EQ(Plaque(0), "Blind Open");
    EXPECT_EQ(Plaque(1), "Blind Raise");
    EXPECT_EQ(table->GetPot().GetPotTotal(), table->GetBlindOpen() + table->GetSmallBet());
    EXPECT_EQ(next, Seat(2).GetHandIndex());
    table->SetCurrentSeat(2);
    // Seat 2 has put nothing in yet, so it owes the whole small bet.
    EXPECT_EQ(table->GetPot().AmountToCall(), table->GetSmallBet());
    EXPECT_EQ(TableMoney(), money);
}

TEST_F(HoldemBettingTest, ShortSeatsGoAllInOrCallAsTheirMoneyAllows)
{
    struct Case
    {
        const char* name;
        int32_t money; // in units, of the seat facing the bet
        int32_t raise; // units asked for, 0 for the fixed bet
        int32_t lastAction;
        int32_t status;
    };
    // Facing a bet of 10 with a minimum bet of 10.
    const Case kCases[] = {
        {"money equal to the call calls all-in", 10, 0, 6, PokerPlayer::kAllIn},
        {"a raise past its money, short of a minimum beyond the call, calls", 15, 10, 3,
         PokerPlayer::kIn},
        {"the fixed raise past its money raises all-in", 15, 0, 6, PokerPlayer::kAllIn},
        {"a raise it covers", 30, 10, 5, PokerPlayer::kIn},
    };
    for (const Case& c : kCases)
    {
        // Both stakes are set again for each case, because the previous one moved money.
        Seat(0).SetMoney(1000 * table->GetBetUnit());
        Seat(1).SetMoney(c.money * table->GetBetUnit());
        DealIn(2);
        table->SetMinBet(10);
        table->SetSmallBet(10);
        PokerPot& pot = table->GetPot();
        pot.StartBettingRound(0, 3);
        table->SetCurrentSeat(0);
        HoldemBetting::HoldemBet(0, 10);
        table->SetCurrentSeat(1);
        const int64_t money = TableMoney();
        // The dry run names the same kind of action and changes nothing.
        EXPECT_EQ(HoldemBetting::HoldemRaise(1, c.raise), HoldemBetting::kDryRun);
        EXPECT_EQ(HoldemHandState::Get().lastAction, c.lastAction) << c.name;
        EXPECT_EQ(Seat(1).GetMoney(), c.money * table->GetBetUnit()) << c.name;
        // The dry run has already stored the expected code; without clearing it, the check below
        // would pass even if the real raise recorded nothing.
        HoldemHandState::Get().lastAction = -1;
        HoldemBetting::HoldemRaise(0, c.raise);
        EXPECT_EQ(HoldemHandState::Get().lastAction, c.lastAction) << c.name;
        EXPECT_EQ(Seat(1).GetStatus(), c.status) << c.name;
        EXPECT_EQ(TableMoney(), money) << c.name;
    }
}

TEST_F(HoldemBettingTest, ACasinoBetBeforeTheFlopShowsAsARaise)
{
    struct Case
    {
        int32_t gameId;
        int32_t boardUp;
        const char* shown;
    };
    constexpr Case kCases[] = {{0, 0, "Raise"}, {0, 3, "Open"}, {7, 0, "Open"}};
    for (const Case& c : kCases)
    {
        DealIn(2, c.gameId);
        table->GetPot().StartBettingRound(0, 3);
        table->SetCurrentSeat(0);
        HoldemHandState::Get().boardUp = c.boardUp;
        HoldemBetting::HoldemBet(0, 0);
        EXPECT_EQ(Plaque(0), c.shown) << c.gameId << " " << c.boardUp;
        // No blinds are posted here, so the pot holds just this one bet, and an amount of 0 asks
        // for the fixed bet.
        EXPECT_EQ(table->GetPot().GetPotTotal(), HoldemBetting::FixedBet(*table, c.boardUp));
    }
}
} // namespace
} // namespace poker_table
