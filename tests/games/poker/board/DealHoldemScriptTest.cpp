#include "games/poker/board/DealHoldemScript.h"

#include "engine/kel/kelList.h"
#include "engine/kel/kelRoom.h"
#include "games/poker/board/BoardSeatMemory.h"
#include "games/poker/board/HoldemHandState.h"
#include "games/poker/table/Card.h"
#include "games/poker/table/CardView.h"
#include "tests/games/poker/PokerTableFixture.h"

namespace poker_table
{
namespace
{
// Stands in for the room's script: it holds the deal as its sub-script and counts the wakes.
class WaitingScript : public kelScript
{
public:
    void ChangeState(int32_t newState) override
    {
        kelScript::ChangeState(newState);
        ++wakes;
    }
    int32_t wakes = 0;
};

class DealHoldemScriptTest : public PokerTableTest
{
protected:
    void SetUp() override
    {
        PokerTableTest::SetUp();
        HoldemHandState::Get().Reset();
        BoardSeatMemory::Get().Reset();
        PlanHuman(0, "Rena", MakeMoney(5000, 0), 1);
        Sit();
        table->ApplyTableLimits();
        waiting = new WaitingScript;
        room->SetScript(waiting);
    }

    // Runs the deal to its end; the frames it took.
    int32_t Deal(int32_t id)
    {
        table->SetGame(id);
        waiting->SetScript(new DealHoldemScript);
        const int32_t wakes = waiting->wakes;
        int32_t frames = 0;
        while (waiting->GetScript() && frames < kMostFrames)
        {
            RunOneFrame(*game);
            ++frames;
        }
        EXPECT_EQ(waiting->GetScript(), nullptr) << "the deal never ended";
        // The room's script moves on at the next frame.
        RunOneFrame(*game);
        EXPECT_GT(waiting->wakes, wakes);
        return frames;
    }

    int64_t TableMoney()
    {
        int64_t money = 0;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            money += Seat(chair).GetMoney();
        return money + table->GetPot().GetPotTotal() * table->GetBetUnit();
    }

    int32_t FirstAfterDealer()
    {
        int32_t chair = table->GetDealer();
        do
            chair = chair + 1 < PokerGame::kSeats ? chair + 1 : 0;
        while (Seat(chair).GetStatus() == PokerPlayer::kOut);
        return chair;
    }

    static constexpr int32_t kMostFrames = 20000;
    WaitingScript* waiting = nullptr;
};

TEST_F(DealHoldemScriptTest, EachKindGetsItsHoleCardsAndHiddenBoard)
{
    struct Case
    {
        int32_t id;
        int32_t hole;
        int32_t board;
    };
    // Texas, Omaha, Omaha Hi-Lo in both forms, Cincinnati and Criss Cross.
    constexpr Case kCases[] = {{0, 2, 0}, {7, 2, 0}, {1, 4, 0},  {8, 4, 0},
                               {2, 4, 0}, {9, 4, 0}, {20, 4, 4}, {21, 4, 5}};
    for (const Case& c : kCases)
    {
        const int64_t money = TableMoney();
        Deal(c.id);
        const HoldemHandState& hand = HoldemHandState::Get();
        ASSERT_EQ(hand.dealtCount, PokerGame::kSeats) << "game " << c.id;
        EXPECT_EQ(hand.liveCount, hand.dealtCount);
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        {
            EXPECT_EQ(Seat(chair).CountCards(), c.hole) << "game " << c.id << " chair " << chair;
            EXPECT_EQ(BoardSeatMemory::Get().decidedBoard[chair], BoardSeatMemory::kUndecided);
        }
        EXPECT_EQ(table->GetBoardSeat()->CountCards(), c.board) << "game " << c.id;
        for (int32_t i = 0; i < table->GetBoardSeat()->CountCards(); ++i)
            EXPECT_EQ(table->GetBoardSeat()->CardAt(i)->GetSprite()->GetCel(), Card::kBackCel);
        // Home games ante, casino games leave the pot to the blinds.
        const int64_t ante = table->IsHomeGame() ? table->GetAnte() : 0;
        EXPECT_EQ(table->GetPot().GetPotTotal(), ante * PokerGame::kSeats) << "game " << c.id;
        EXPECT_EQ(TableMoney(), money);
        if (c.id == 20)
        {
            EXPECT_GE(table->GetBoardPosition(), 1);
            EXPECT_LE(table->GetBoardPosition(), 4);
        }
        // The collected antes go back to their seats, as a settled pot would.
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            Seat(chair).AddMoney(static_cast<int32_t>(
                table->GetPot().GetAmountIn(Seat(chair).GetHandIndex()) * table->GetBetUnit()));
        table->GetPot().StartHand(PokerGame::kSeats);
    }
}

TEST_F(DealHoldemScriptTest, HoleCardsGoRoundFromTheSeatAfterTheDealerOneAtATime)
{
    table->SetGame(1);
    waiting->SetScript(new DealHoldemScript);
    // The order the cards land in: each card waits for its flight, so one seat gains at a time.
    std::vector<int32_t> order;
    std::array<int32_t, PokerGame::kSeats> held{};
    for (int32_t frame = 0; frame < kMostFrames && waiting->GetScript(); ++frame)
    {
        RunOneFrame(*game);
        int32_t gained = 0;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            if (Seat(chair).CountCards() != held[chair])
            {
                ++gained;
                order.push_back(chair);
                held[chair] = Seat(chair).CountCards();
            }
        ASSERT_LE(gained, 1);
    }
    ASSERT_EQ(order.size(), 32u);
    int32_t chair = FirstAfterDealer();
    for (int32_t card = 0; card < 32; ++card)
    {
        EXPECT_EQ(order[card], chair) << "card " << card;
        chair = chair + 1 < PokerGame::kSeats ? chair + 1 : 0;
    }
}

TEST_F(DealHoldemScriptTest, ShortAntePaysAllItHasAndAloneAgainstAllInsClosesTheBetting)
{
    // Two seats: the one left with a single unit goes all-in on the ante and its opponent's
    // unmatched part comes back.
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        if (chair != 0 && chair != PokerGame::kHumanSeat)
            Seat(chair).SetKind(PokerPlayer::kEmpty);
    table->SetAnte(5);
    Seat(0).SetMoney(3 * table->GetBetUnit());
    const int64_t money = TableMoney();
    Deal(7);
    EXPECT_EQ(Seat(0).GetStatus(), PokerPlayer::kAllIn);
    EXPECT_EQ(Seat(0).GetMoney(), 0);
    EXPECT_EQ(HoldemHandState::Get().bettingClosed, 1);
    EXPECT_EQ(TableMoney(), money);
    EXPECT_EQ(table->GetPot().GetPotTotal(), 6);
}

TEST_F(DealHoldemScriptTest, FewerThanTwoWhoCanPayDealsNothing)
{
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        if (chair != PokerGame::kHumanSeat)
            Seat(chair).SetMoney(0);
    Deal(0);
    EXPECT_EQ(HoldemHandState::Get().dealtCount, 1);
    EXPECT_EQ(Seat(PokerGame::kHumanSeat).CountCards(), 0);
}

TEST_F(DealHoldemScriptTest, EachFormKeepsItsOwnDealerPosition)
{
    table->SetGame(0);
    EXPECT_EQ(table->GetCasinoDealerSeat(), -1);
    EXPECT_EQ(table->GetHomeDealerSeat(), -1);
    table->DealSeatsIn();
    // The first hand of all starts after the table's starting position.
    const int32_t start = table->GetFirstChooser();
    DealHoldemScript::MoveDealer(*table);
    const int32_t casino = start + 1 < PokerGame::kSeats ? start + 1 : 0;
    EXPECT_EQ(table->GetCasinoDealerSeat(), casino);
    EXPECT_EQ(table->GetDealer(), casino);
    // The home form's first hand starts next to the current dealer.
    table->SetGame(7);
    DealHoldemScript::MoveDealer(*table);
    const int32_t home = casino + 1 < PokerGame::kSeats ? casino + 1 : 0;
    EXPECT_EQ(table->GetHomeDealerSeat(), home);
    EXPECT_EQ(table->GetDealer(), home);
    // Back to the casino form: its own position moves on by one.
    table->SetGame(0);
    DealHoldemScript::MoveDealer(*table);
    const int32_t next = casino + 1 < PokerGame::kSeats ? casino + 1 : 0;
    EXPECT_EQ(table->GetCasinoDealerSeat(), next);
    EXPECT_EQ(table->GetDealer(), next);
    EXPECT_EQ(table->GetHomeDealerSeat(), home);
}

// The deal and then the hand's play under the room's stand-in, away from the poker room: the
// human plays its suggestions. Every board game ends with the money whole and the next deal
// allowed; with one seat able to pay the play ends at once, moving nothing.
TEST_F(DealHoldemScriptTest, ThePlayFollowsTheDealToTheEndOfTheHand)
{
    for (const int32_t id : {0, 1, 2, 7, 8, 9, 20, 21})
    {
        const int64_t money = TableMoney();
        Deal(id);
        waiting->SetScript(table->CreatePlayScript());
        for (int32_t frame = 0; frame < 10 * kMostFrames && waiting->GetScript(); ++frame)
            RunOneFrame(*game);
        ASSERT_EQ(waiting->GetScript(), nullptr) << "game " << id << " never ended";
        EXPECT_EQ(table->MayDeal(), 1);
        EXPECT_EQ(TableMoney(), money) << "game " << id;
    }
    for (int32_t chair = 1; chair < PokerGame::kSeats; ++chair)
        Seat(chair).SetMoney(0);
    const int32_t left = Seat(0).GetMoney();
    Deal(0);
    waiting->SetScript(table->CreatePlayScript());
    for (int32_t frame = 0; frame < 4 && waiting->GetScript(); ++frame)
        RunOneFrame(*game);
    EXPECT_EQ(waiting->GetScript(), nullptr);
    EXPECT_EQ(Seat(0).GetMoney(), left);
}
} // namespace
} // namespace poker_table
