/*
 * Checks the room around the table: leaving with a stake down, the space key and the minimum bet.
 * The fixture enters a real room with Ann at seat 2, and the tests then set phase, current seat or
 * script state directly to reach the moment they need.
 */
#include "games/paigow/PaigowRoom.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/headless/RoomInput.h"
#include "tests/games/paigow/PaigowTableFixture.h"

namespace
{
constexpr int32_t kHumanSeat = 2;

class PaigowRoomTest : public paigow_table::PaigowRoomKitTest
{
protected:
    // The order is fixed: the human must be planned before EnterRoom seats the table. If the
    // assert fails, the test body is not run, so the tests can use `human` unchecked.
    void SetUp() override
    {
        TableKitTest::SetUp();
        Casino();
        PlanHuman(0, "Ann", MakeMoney(500, 0), 1);
        EnterRoom();
        human = table->GetPlayer(kHumanSeat);
        ASSERT_TRUE(human && human->IsHuman());
    }

    // Makes it the human's turn and bets from his bank, so 40 dollars takes 500 down to 460 at
    // once.
    void Stake(int32_t dollars)
    {
        table->SetCurrentSeat(kHumanSeat);
        table->GetArea(kHumanSeat)->PlaceBet(1, MakeMoney(dollars, 0), 0, 0);
    }

    int32_t Space() { return TypeAt(*room, ' '); }

    PaigowPlayer* human = nullptr;
};

TEST_F(PaigowRoomTest, LeavingBeforeTheDealTakesTheStakeBackAndAfterItDoesNot)
{
    table->SetPhase(Paigow::kBetting);
    Stake(40);
    ASSERT_EQ(human->GetBank()->GetAmount().dollars, 460);
    EXPECT_FALSE(room->CanPlayerLeave("Ann"));
    room->LeaveTable();
    EXPECT_EQ(human->GetBank()->GetAmount().dollars, 500);
    EXPECT_TRUE(room->CanPlayerLeave("Ann"));
    Stake(40);
    // Once hands are being set the stake is forfeit: the bet is cleared from the area, but the
    // bank stays at 460.
    table->SetPhase(Paigow::kHandSetting);
    room->LeaveTable();
    EXPECT_EQ(human->GetBank()->GetAmount().dollars, 460);
    EXPECT_FALSE(table->GetArea(kHumanSeat)->HasBet(kHumanSeat));
}

TEST_F(PaigowRoomTest, SpaceIsAlwaysClaimedAndBetsOnlyInTheHumansBettingTurn)
{
    table->SetPhase(Paigow::kBetting);
    table->SetCurrentSeat(0);
    EXPECT_EQ(Space(), 1);
    EXPECT_FALSE(table->GetArea(0)->HasBet(0));
    table->SetCurrentSeat(kHumanSeat);
    // Being the current seat is not enough; the script must also have entered its betting state
    // before space places a bet.
    room->GetScript()->SetNextState(Paigow::kStateBet);
    room->GetScript()->Advance();
    EXPECT_EQ(Space(), 1);
    EXPECT_TRUE(table->GetArea(kHumanSeat)->HasBet(kHumanSeat));
    EXPECT_EQ(table->GetNextState(), Paigow::kStateTurn);
}
} // namespace

namespace
{
TEST_F(PaigowRoomTest, TwoSeatsOfOnePlayerShareABankAndBetTwiceTheMinimum)
{
    // The qualified call skips PaigowRoom's own GetMinimumBet and gives the plain casino minimum
    // to measure against. PaigowRoom's version depends on the current seat, so the seat is set
    // before each call.
    const int32_t minimum = room->CasinoRoom::GetMinimumBet();
    // Each computer seat is a character of its own, with a bank of its own.
    for (int32_t seat = 0; seat < 4; ++seat)
    {
        table->SetCurrentSeat(seat);
        EXPECT_EQ(room->GetMinimumBet(), minimum) << seat;
        for (int32_t other = 0; other < seat; ++other)
            EXPECT_STRNE(table->GetPlayer(seat)->GetName(), table->GetPlayer(other)->GetName());
    }
    // Seats 1 and 2 now draw on one bank, which must cover both bets, so the minimum at seat 2
    // doubles. Seat 0 keeps its own bank and the plain minimum.
    table->GetPlayer(1)->ShareBank(human->GetBank());
    table->SetCurrentSeat(kHumanSeat);
    EXPECT_EQ(room->GetMinimumBet(), 2 * minimum);
    table->SetCurrentSeat(0);
    EXPECT_EQ(room->GetMinimumBet(), minimum);
}
} // namespace
