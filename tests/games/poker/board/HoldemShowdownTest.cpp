#include "games/poker/board/HoldemShowdown.h"

#include "games/poker/board/HoldemHandState.h"
#include "tests/games/poker/PokerTableFixture.h"

namespace poker_table
{
namespace
{
// Card numbers: the suit block times 13 plus the rank, 0 the ace, 1 the deuce.
constexpr int32_t kS = 0;
constexpr int32_t kC = 13;
constexpr int32_t kD = 26;
constexpr int32_t kH = 39;

class HoldemShowdownTest : public PokerTableTest
{
protected:
    void SetUp() override
    {
        PokerTableTest::SetUp();
        HoldemHandState::Get().Reset();
        PlanHuman(0, "Rena", MakeMoney(5000, 0), 1);
        Sit();
    }

    // Chairs 0 and 1 in the hand with an ante each, the pot ready to show.
    void TwoSeats(int32_t gameId)
    {
        table->SetGame(gameId);
        for (int32_t chair = 2; chair < PokerGame::kSeats; ++chair)
            Seat(chair).SetKind(PokerPlayer::kEmpty);
        HoldemHandState::Get().dealtCount = table->DealSeatsIn();
        PokerPot& pot = table->GetPot();
        pot.StartHand(2);
        pot.StartAnteRound(1, 0);
        pot.PayAnte();
        pot.PayAnte();
    }

    // Every seat the pot names shows; false when it kept naming seats.
    bool ShowAll()
    {
        PokerPot& pot = table->GetPot();
        if (pot.BeginShowdown() != 1)
            return false;
        for (int32_t step = 0; step < PokerGame::kSeats; ++step)
        {
            const int32_t next = pot.NextSeatToShow();
            if (next < 0)
                return true;
            HoldemShowdown::ShowHand(*table, next);
        }
        return false;
    }
};

TEST_F(HoldemShowdownTest, TheQualifierFollowsTheKindNotALeftoverDeclareMode)
{
    struct Case
    {
        std::vector<int32_t> games; // played in turn, the last one settles
        uint8_t category;
        int32_t top;
    };
    const Case kCases[] = {
        {{2}, HandValue::HighCard, 9},         {{9}, HandValue::HighCard, 9},
        {{2, 20}, HandValue::Pair, 1},         {{21}, HandValue::FiveOfAKind, 14},
        {{2, 21}, HandValue::FiveOfAKind, 14},
    };
    for (const Case& c : kCases)
    {
        for (int32_t id : c.games)
            table->SetGame(id);
        const HandValue qualifier = HoldemShowdown::Qualifier(*table);
        EXPECT_EQ(qualifier.GetCategory(), c.category) << c.games.back();
        EXPECT_EQ(qualifier.GetTopRank(), c.top) << c.games.back();
    }
}

TEST_F(HoldemShowdownTest, OmahaPlaysExactlyTwoHoleCardsWithThreeOfTheBoard)
{
    TwoSeats(1);
    Give(*table->GetBoardSeat(), {kS + 1, kS + 4, kS + 8, kS + 10, kC + 6});
    // One spade in the hole makes no flush; two sevens make trips with the board's.
    Give(Seat(0), {kS + 0, kD + 12, kC + 11, kH + 1});
    Give(Seat(1), {kH + 6, kD + 6, kC + 2, kD + 3});
    ASSERT_TRUE(ShowAll());
    EXPECT_EQ(table->GetPot().AwardPot(true), Seat(1).GetHandIndex());
}

TEST_F(HoldemShowdownTest, CincinnatisSplitHalfComesFromTheHoleCardsAlone)
{
    TwoSeats(20);
    // The split card, first dealt, is the ace of spades: high spade takes the half.
    Give(*table->GetBoardSeat(), {kS + 0, kH + 4, kD + 8, kC + 10});
    table->SetBoardPosition(1);
    ASSERT_EQ(table->GetBoardCardSuit(), 0x40);
    Give(Seat(0), {kS + 2, kH + 6, kD + 11, kC + 7});
    Give(Seat(1), {kH + 12, kD + 12, kC + 1, kD + 3});
    ASSERT_TRUE(ShowAll());
    table->GetPot().AwardPots(HoldemShowdown::Qualifier(*table));
    EXPECT_EQ(table->GetPot().SoleHiLoWinner(true), Seat(1).GetHandIndex());
    EXPECT_EQ(table->GetPot().SoleHiLoWinner(false), Seat(0).GetHandIndex());
}

TEST_F(HoldemShowdownTest, ACrissCrossDeclarationOutsideOneToThreeCountsHigh)
{
    TwoSeats(21);
    Give(*table->GetBoardSeat(), {kS + 12, kH + 4, kD + 8, kC + 10, kS + 1});
    Give(Seat(0), {kS + 11, kH + 11, kD + 2, kC + 3});
    Give(Seat(1), {kH + 6, kD + 7, kC + 2, kD + 3});
    HoldemHandState& hand = HoldemHandState::Get();
    hand.declaration[0] = 0;
    hand.declaration[1] = 7;
    EXPECT_EQ(HoldemShowdown::Declared(0), HoldemShowdown::kHigh);
    EXPECT_EQ(HoldemShowdown::Declared(2), HoldemShowdown::kLow);
    EXPECT_EQ(HoldemShowdown::Declared(3), HoldemShowdown::kBoth);
    // Every seat shows and the showdown moves on; the better high takes the pot.
    ASSERT_TRUE(ShowAll());
    table->GetPot().AwardPots(HoldemShowdown::Qualifier(*table));
    EXPECT_EQ(table->GetPot().SoleHiLoWinner(true), Seat(0).GetHandIndex());
}
} // namespace
} // namespace poker_table
