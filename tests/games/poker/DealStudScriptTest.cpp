#include "games/poker/drawstud/DealStudScript.h"

#include "engine/kel/kelList.h"
#include "engine/kel/kelScript.h"
#include "games/poker/drawstud/StudHandState.h"
#include "games/poker/drawstud/computer/StudSeatTables.h"
#include "tests/games/poker/PokerTableFixture.h"
#include "tests/games/poker/StudGameIds.h"

#include <set>

namespace poker_table
{
namespace
{
using namespace stud_games;
using S = StudHandState;

class DealStudScriptTest : public PokerTableTest
{
protected:
    // Every chair taken, each with `money` dollars; a unit of 2 dollars and an ante of 3 units.
    void SitFull(int32_t gameId, int32_t money = 500)
    {
        PlanHuman(0, "Rena", MakeMoney(5000, 0), 1);
        Sit();
        table->SetGame(gameId);
        table->SetBetUnit(2);
        table->SetAnte(3);
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        {
            if (Seat(chair).GetKind() == PokerPlayer::kEmpty)
                Seat(chair).SetKind(PokerPlayer::kComputer);
            Seat(chair).SetMoney(money);
            StudSeatTables::studAnalysedStreet[chair] = 5;
            StudSeatTables::studPotMatchStreet[chair] = 5;
        }
    }

    // Steps the deal through every state, each card's flight taken as landed.
    void Deal()
    {
        round.SetScript(new DealStudScript);
        for (int32_t step = 0; step < 500 && round.GetScript(); ++step)
            round.Advance();
        ASSERT_EQ(round.GetScript(), nullptr);
    }

    int32_t CardsOf(int32_t chair) { return Seat(chair).GetCardList()->Count(); }

    kelScript round;
};

struct SeatingCase
{
    int32_t gameId;
    int32_t sitsOut; // the chair left out of the hand, or -1
    int32_t cards;
};

// The dealer is chair 6 and the human sits at 5, just before it: the seat left out of a
// seven-card game is the one before the human's.
TEST_F(DealStudScriptTest, SeatsCardsAndAntesByKind)
{
    for (const SeatingCase& c :
         {SeatingCase{kSevenCardStud, 4, 2}, SeatingCase{kBaseball, 4, 2},
          SeatingCase{kFiveCardStud, -1, 1}, SeatingCase{kPassTheTrash, 4, 7}})
    {
        SCOPED_TRACE(c.gameId);
        SitFull(c.gameId);
        ASSERT_EQ(Seat(PokerGame::kHumanSeat).GetKind(), PokerPlayer::kHumanSeat);
        table->SetCasinoDealerSeat(5);
        Deal();
        EXPECT_EQ(table->GetDealer(), 6);
        EXPECT_EQ(table->GetCasinoDealerSeat(), 6);
        const int32_t dealt = c.sitsOut < 0 ? 8 : 7;
        EXPECT_EQ(S::studPlayersDealt, dealt);
        EXPECT_EQ(S::studPlayersLeft, dealt);
        EXPECT_EQ(S::studNoMoreBetting, 0);
        EXPECT_EQ(table->GetPot().GetPotTotal(), 3 * dealt);
        std::set<const kelObject*> cards;
        int32_t number = 0;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        {
            const kelList* list = Seat(chair).GetCardList();
            for (int32_t i = 0; i < list->Count(); ++i)
                cards.insert(list->At(i));
            if (chair == c.sitsOut)
            {
                EXPECT_EQ(Seat(chair).GetStatus(), PokerPlayer::kOut);
                EXPECT_EQ(Seat(chair).GetHandIndex(), -1);
                EXPECT_EQ(CardsOf(chair), 0);
                EXPECT_EQ(Seat(chair).GetMoney(), 500);
                continue;
            }
            EXPECT_EQ(Seat(chair).GetHandIndex(), number++);
            EXPECT_EQ(CardsOf(chair), c.cards);
            EXPECT_EQ(Seat(chair).GetMoney(), 500 - 6);
            EXPECT_EQ(StudSeatTables::studAnalysedStreet[chair], -1);
            EXPECT_EQ(StudSeatTables::studPotMatchStreet[chair], -1);
        }
        EXPECT_EQ(cards.size(), static_cast<size_t>(dealt * c.cards));
        // The first card after the dealer went to chair 7 (the list holds the last card first).
        const kelList* first = Seat(7).GetCardList();
        EXPECT_EQ(first->At(first->Count() - 1), table->GetDeck()->CardAt(0));
    }
}

// Home stud takes antes too; means of exactly the ante go all-in, the rest below a unit stays.
TEST_F(DealStudScriptTest, AShortStackAntesAllInAndAHeadsUpAllInStopsTheBetting)
{
    SitFull(kBaseball);
    ASSERT_EQ(table->IsHomeGame(), 1);
    for (int32_t chair = 2; chair < PokerGame::kSeats; ++chair)
        Seat(chair).SetKind(PokerPlayer::kEmpty);
    Seat(0).SetMoney(7);
    Deal();
    EXPECT_EQ(S::studPlayersDealt, 2);
    EXPECT_EQ(Seat(0).GetStatus(), PokerPlayer::kAllIn);
    EXPECT_EQ(Seat(0).GetMoney(), 1);
    // The other seat's uncalled ante is nothing: both paid three units.
    EXPECT_EQ(Seat(1).GetMoney(), 494);
    EXPECT_EQ(table->GetPot().GetPotTotal(), 6);
    EXPECT_EQ(S::studNoMoreBetting, 1);
    EXPECT_EQ(CardsOf(0), 2);
    EXPECT_EQ(CardsOf(1), 2);
}

TEST_F(DealStudScriptTest, FewerThanTwoSeatsEndTheDealAtOnce)
{
    SitFull(kSevenCardStud);
    for (int32_t chair = 1; chair < PokerGame::kSeats; ++chair)
        Seat(chair).SetMoney(1); // below the 2-dollar unit
    Deal();
    EXPECT_EQ(S::studPlayersDealt, 1);
    EXPECT_EQ(CardsOf(0), 0);
    EXPECT_EQ(Seat(0).GetMoney(), 500);
    EXPECT_EQ(Seat(1).GetHandIndex(), -1);
    // A pot answer below 0 names no seat, though the seats out of the hand hold -1.
    EXPECT_EQ(table->FindSeatIndex(-1), -1);
    EXPECT_EQ(table->FindSeatIndex(0), 0);
}

// With no stud dealer yet the rotation starts from the table's first dealer when no home game
// was dealt either, else from the current dealer.
TEST_F(DealStudScriptTest, TheFirstStudDealerFollowsTheMemories)
{
    for (int32_t home : {-1, 3})
    {
        SitFull(kFiveCardStud);
        const int32_t expected = home < 0 ? (table->GetFirstChooser() + 1) % PokerGame::kSeats : 3;
        table->SetDealer(2);
        table->SetCasinoDealerSeat(-1);
        table->SetHomeDealerSeat(home);
        Deal();
        EXPECT_EQ(table->GetDealer(), expected);
    }
}
} // namespace
} // namespace poker_table
