#include "games/poker/drawstud/DrawSeatActions.h"

#include "games/poker/drawstud/DealDrawScript.h"
#include "games/poker/drawstud/DrawFlowState.h"
#include "tests/games/poker/PokerTableFixture.h"

namespace poker_table
{
namespace
{
class DrawSeatActionsTest : public PokerTableTest
{
protected:
    void SetUp() override
    {
        PokerTableTest::SetUp();
        drawFlow.Reset();
        Sit();
    }

    // Chairs 0 to n - 1 in the hand with these banks; chair 0 acts first.
    void Hand(std::initializer_list<int32_t> banks, int32_t unit = 1)
    {
        table->SetBetUnit(unit);
        int32_t chair = 0;
        for (int32_t bank : banks)
        {
            Seat(chair).SetMoney(bank);
            Seat(chair).SetStatus(PokerPlayer::kIn);
            Seat(chair).SetHandIndex(chair);
            ++chair;
        }
        table->GetPot().StartHand(chair);
        table->SetCurrentSeat(0);
    }
};

TEST_F(DrawSeatActionsTest, AnteTakesWholeUnitsAndGoesAllInAtTheExactAmount)
{
    // Unit 2 dollars, ante 3 units: 5 dollars pay 4 all-in and 1 dollar stays.
    Hand({5, 100}, 2);
    table->SetAnte(3);
    drawFlow.anteMultiplier = 1;
    table->GetPot().StartAnteRound(3, 0);
    EXPECT_EQ(DrawSeatActions::AnteCurrentSeat(), 1);
    EXPECT_EQ(Seat(0).GetMoney(), 1);
    EXPECT_EQ(Seat(0).GetStatus(), PokerPlayer::kAllIn);

    // Both seats holding exactly the ante: both all-in, nothing to give back, no more betting.
    Hand({6, 6}, 2);
    table->GetPot().StartAnteRound(3, 0);
    EXPECT_EQ(DrawSeatActions::AnteCurrentSeat(), 1);
    table->SetCurrentSeat(1);
    EXPECT_EQ(DrawSeatActions::AnteCurrentSeat(), PokerPot::NoMoreBetting);
    EXPECT_EQ(table->GetPot().GetReturnedAmount(), 0);
    EXPECT_EQ(table->GetPot().GetPotTotal(), 6);
    EXPECT_EQ(Seat(1).GetStatus(), PokerPlayer::kAllIn);

    // A doubled ante after a redeal.
    Hand({100, 100});
    drawFlow.anteMultiplier = 2;
    table->GetPot().StartAnteRound(6, 0);
    DrawSeatActions::AnteCurrentSeat();
    EXPECT_EQ(Seat(0).GetMoney(), 94);
}

TEST_F(DrawSeatActionsTest, ActionsPayStrictlyAboveTheAmountElseAllIn)
{
    struct Case
    {
        const char* name;
        int32_t bank;
        int32_t raise; // 0: bet the fixed size; -1: call; otherwise raise by it
        int32_t situation;
        int32_t status;
        int32_t moneyAfter;
    };
    // Seat 0 has bet 10 (the fixed early size); seat 1 acts.
    constexpr Case kCases[] = {
        {"call", 11, -1, DrawSeatActions::kSituationCall, PokerPlayer::kIn, 1},
        {"call all-in", 10, -1, DrawSeatActions::kSituationAllIn, PokerPlayer::kAllIn, 0},
        {"raise", 21, 0, DrawSeatActions::kSituationRaise, PokerPlayer::kIn, 1},
        {"raise all-in", 20, 0, DrawSeatActions::kSituationAllIn, PokerPlayer::kAllIn, 0},
        {"raise short of the call", 9, 0, DrawSeatActions::kSituationAllIn, PokerPlayer::kAllIn, 0},
        // A chosen raise that would leave less than the minimum bet over the call is a call.
        {"chosen raise below minimum", 14, 8, DrawSeatActions::kSituationCall, PokerPlayer::kIn, 4},
        {"chosen raise", 19, 8, DrawSeatActions::kSituationRaise, PokerPlayer::kIn, 1},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Hand({100, c.bank});
        table->SetSmallBet(10);
        table->SetMinBet(5);
        table->GetPot().StartBettingRound(0, 3);
        ASSERT_EQ(DrawSeatActions::BetCurrentSeat(0, 0), 1);
        EXPECT_EQ(Seat(0).GetMoney(), 90);
        table->SetCurrentSeat(1);
        const int32_t bank = Seat(1).GetMoney();
        // Classifying changes nothing.
        if (c.raise < 0)
            EXPECT_EQ(DrawSeatActions::CallCurrentSeat(1), DrawSeatActions::kClassified);
        else
            EXPECT_EQ(DrawSeatActions::RaiseCurrentSeat(1, c.raise), DrawSeatActions::kClassified);
        EXPECT_EQ(drawFlow.remarkSituation, c.situation);
        EXPECT_EQ(Seat(1).GetMoney(), bank);
        EXPECT_EQ(Seat(1).GetStatus(), PokerPlayer::kIn);
        drawFlow.remarkSituation = -1;
        const int32_t answer = c.raise < 0 ? DrawSeatActions::CallCurrentSeat(0)
                                           : DrawSeatActions::RaiseCurrentSeat(0, c.raise);
        // An uncalled part cut back is the flow's to give back.
        const int64_t back =
            answer == PokerPot::NoMoreBetting ? table->GetPot().GetReturnedAmount() : 0;
        EXPECT_EQ(drawFlow.remarkSituation, c.situation);
        EXPECT_EQ(Seat(1).GetStatus(), c.status);
        EXPECT_EQ(Seat(1).GetMoney(), c.moneyAfter);
        EXPECT_EQ(table->GetPot().GetPotTotal() + back + Seat(0).GetMoney() + Seat(1).GetMoney(),
                  100 + c.bank);
    }
}

TEST_F(DrawSeatActionsTest, OpeningUnderTheJacksRuleMarksTheOpener)
{
    table->SetGame(14);
    ASSERT_EQ(table->GetJacksToOpen(), 1);
    Hand({100, 100});
    table->GetPot().StartBettingRound(0, 3);
    EXPECT_EQ(DrawSeatActions::BetCurrentSeat(0, 4), 1);
    EXPECT_EQ(drawFlow.remarkSituation, DrawSeatActions::kSituationJacksOpen);
    EXPECT_EQ(Seat(0).GetOpenedPot(), 1);
    EXPECT_EQ(Seat(0).GetMoney(), 96);
    // After the draw a bet is an ordinary bet.
    drawFlow.afterDraw = 1;
    Hand({100, 100});
    table->GetPot().StartBettingRound(1, 3);
    table->SetCurrentSeat(1);
    DrawSeatActions::BetCurrentSeat(0, 4);
    EXPECT_EQ(drawFlow.remarkSituation, DrawSeatActions::kSituationBet);
    EXPECT_EQ(Seat(1).GetOpenedPot(), 0);
}

TEST_F(DrawSeatActionsTest, BlindOpenActsAgainOrGoesAllIn)
{
    Hand({100, 100, 100});
    table->GetPot().StartBettingRound(0, 3);
    EXPECT_EQ(DrawSeatActions::BlindOpenCurrentSeat(5), 1);
    EXPECT_EQ(drawFlow.remarkSituation, DrawSeatActions::kSituationBlind);
    EXPECT_EQ(Seat(0).GetMoney(), 95);
    Hand({5, 100});
    table->GetPot().StartBettingRound(0, 3);
    DrawSeatActions::BlindOpenCurrentSeat(5);
    EXPECT_EQ(Seat(0).GetStatus(), PokerPlayer::kAllIn);
    EXPECT_EQ(Seat(0).GetMoney(), 0);
}

// After a blind open of 4 the next seat raises to the early bet of 10: it pays 10, or goes
// all-in calling or raising when its means do not pass the call or the whole raise.
TEST_F(DrawSeatActionsTest, TheBlindRaiseMakesUpTheEarlyBet)
{
    struct Case
    {
        const char* name;
        int32_t bank;
        int32_t paid;
        int32_t status;
        int64_t toMatch;
    };
    constexpr Case kCases[] = {
        {"blind raise", 11, 10, PokerPlayer::kIn, 10},
        {"raise all-in", 10, 10, PokerPlayer::kAllIn, 10},
        {"raise all-in short", 7, 7, PokerPlayer::kAllIn, 7},
        {"call all-in", 4, 4, PokerPlayer::kAllIn, 4},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Hand({100, c.bank, 100});
        table->SetSmallBet(10);
        table->GetPot().StartBettingRound(0, 4);
        ASSERT_EQ(DrawSeatActions::BlindOpenCurrentSeat(4), 1);
        table->SetCurrentSeat(1);
        EXPECT_EQ(DrawSeatActions::BlindRaiseCurrentSeat(), 2);
        EXPECT_EQ(Seat(1).GetMoney(), c.bank - c.paid);
        EXPECT_EQ(Seat(1).GetStatus(), c.status);
        EXPECT_EQ(table->GetPot().GetAmountIn(1), c.paid);
        EXPECT_EQ(table->GetPot().AmountToCall(), c.toMatch);
    }
}

TEST_F(DrawSeatActionsTest, TheDealerMemoryOfEachFormStartsWhereTheRulesSay)
{
    // Chairs 0, 1 and 3 in the hand.
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        Seat(chair).SetStatus(chair == 0 || chair == 1 || chair == 3 ? PokerPlayer::kIn
                                                                     : PokerPlayer::kOut);
    const int32_t first = table->GetFirstChooser();
    ASSERT_EQ(table->GetHomeDealerSeat(), -1);
    table->SetGame(12);
    const int32_t home = DealDrawScript::ChooseDealer(*table);
    EXPECT_EQ(home, DealDrawScript::NextSeatInHand(*table, first));
    EXPECT_EQ(table->GetHomeDealerSeat(), home);
    EXPECT_TRUE(home == 0 || home == 1 || home == 3);
    // From chair 6 the walk passes the empty chair 7 and wraps to 0.
    EXPECT_EQ(DealDrawScript::NextSeatInHand(*table, 6), 0);
    EXPECT_EQ(DealDrawScript::NextSeatInHand(*table, 1), 3);
    // The casino memory, still unset, starts from the current dealer.
    table->SetGame(5);
    table->SetDealer(3);
    EXPECT_EQ(DealDrawScript::ChooseDealer(*table), 0);
    EXPECT_EQ(table->GetCasinoDealerSeat(), 0);
    EXPECT_EQ(table->GetHomeDealerSeat(), home);
}
} // namespace
} // namespace poker_table
