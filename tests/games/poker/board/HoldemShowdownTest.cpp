#include "games/poker/board/HoldemShowdown.h"

#include "games/poker/board/HoldemHandState.h"
#include "games/poker/board/HoldemRemarks.h"
#include "games/poker/board/HoldemSettlement.h"
#include "games/poker/board/PokerHoldemPlayScript.h"
#include "games/poker/room/PokerRemarks.h"
#include "tests/games/poker/PokerTableFixture.h"

#include <algorithm>
#include <set>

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

// Each level is paid to its winners by half, marked, and leaves the remark kind and who says it;
// nothing is left in the pot. Chairs 0 and 1 are computer seats with an ante each in the pot.
TEST_F(HoldemShowdownTest, EachLevelIsPaidAndNamesItsRemark)
{
    struct Case
    {
        const char* name;
        int32_t gameId;
        std::vector<int32_t> board, first, second;
        int32_t firstWins, secondWins; // units
        int32_t kind;
        std::set<int32_t> speakers;
    };
    const Case kCases[] = {
        // The board's straight plays for both: the level splits.
        {"Texas tie",
         0,
         {kS + 0, kH + 12, kD + 11, kC + 10, kS + 9},
         {kC + 1, kD + 2},
         {kH + 1, kH + 2},
         1,
         1,
         HoldemRemarks::kSplitPot,
         {0, 1}},
        // Two units are below any small pot (at least three early bets).
        {"Texas trips",
         0,
         {kS + 0, kH + 7, kD + 11, kC + 4, kS + 9},
         {kH + 0, kD + 0},
         {kH + 1, kC + 2},
         2,
         0,
         HoldemRemarks::kWonSmall,
         {0}},
        // The wheel is the first seat's best high and best low.
        {"Omaha Hi-Lo scoop",
         2,
         {kS + 0, kH + 1, kD + 2, kC + 12, kS + 11},
         {kD + 3, kC + 4, kH + 12, kD + 12},
         {kH + 7, kD + 8, kC + 5, kS + 6},
         2,
         0,
         HoldemRemarks::kWonBothHalves,
         {0}},
        // Broadway takes the high half, the wheel the low.
        {"Omaha Hi-Lo halves apart",
         2,
         {kS + 0, kH + 1, kD + 2, kC + 12, kS + 11},
         {kH + 12, kD + 12, kH + 10, kD + 9},
         {kD + 3, kC + 4, kH + 7, kD + 8},
         1,
         1,
         HoldemRemarks::kHalvesApart,
         {0, 1}},
        // Trip kings and the king of spades under a high spade split card.
        {"Cincinnati scoop",
         20,
         {kS + 0, kH + 4, kD + 8, kC + 10},
         {kS + 12, kH + 12, kD + 12, kC + 7},
         {kH + 2, kD + 2, kC + 6, kD + 3},
         2,
         0,
         HoldemRemarks::kWonBothCincinnati,
         {0}},
    };
    for (const Case& c : kCases)
    {
        TwoSeats(c.gameId);
        table->ApplyTableLimits();
        table->SetBoardPosition(1);
        HoldemHandState::Get().showdownPending = 1;
        Give(*table->GetBoardSeat(), std::initializer_list<int32_t>());
        for (int32_t number : c.board)
            table->GetBoardSeat()->AddCard(FindCard(number));
        Seat(0).EmptyCardLists();
        Seat(1).EmptyCardLists();
        for (int32_t number : c.first)
            Seat(0).AddCard(FindCard(number));
        for (int32_t number : c.second)
            Seat(1).AddCard(FindCard(number));
        const int32_t money[] = {Seat(0).GetMoney(), Seat(1).GetMoney()};
        ASSERT_TRUE(ShowAll()) << c.name;
        HoldemSettlement::SettleLevel(*table);
        const int32_t unit = table->GetBetUnit();
        EXPECT_EQ(Seat(0).GetMoney() - money[0], c.firstWins * unit) << c.name;
        EXPECT_EQ(Seat(1).GetMoney() - money[1], c.secondWins * unit) << c.name;
        EXPECT_EQ(HoldemHandState::Get().lastAction, c.kind) << c.name;
        EXPECT_TRUE(c.speakers.count(HoldemHandState::Get().remarkSeat)) << c.name;
        EXPECT_EQ(HoldemHandState::Get().showdownPending, 0) << c.name;
        EXPECT_EQ(table->GetPot().BeginShowdown(), 0) << c.name << ": the pot is paid out";
    }
}

// The last seat left takes the whole pot, which is then empty; a small pot's win is kind 9.
TEST_F(HoldemShowdownTest, AHandWonUncontestedTakesTheWholePot)
{
    TwoSeats(7);
    table->ApplyTableLimits();
    PokerPot& pot = table->GetPot();
    pot.StartBettingRound(0, 3);
    Seat(0).SetStatus(PokerPlayer::kFolded);
    ASSERT_EQ(pot.Fold(), PokerPot::OneSeatLeft);
    const int32_t money = Seat(1).GetMoney();
    HoldemSettlement::WinUncontested(*table);
    EXPECT_EQ(Seat(1).GetMoney() - money, 2 * table->GetBetUnit());
    EXPECT_EQ(pot.GetPotTotal(), 0);
    EXPECT_TRUE(Seat(1).GetWinnerMarker()->IsVisible());
    EXPECT_EQ(HoldemHandState::Get().lastAction, HoldemRemarks::kWonSmall);
    EXPECT_EQ(HoldemHandState::Get().remarkSeat, 1);
}

// The remark a computer seat makes on its own action, by the round and the variant.
TEST_F(HoldemShowdownTest, TheActionRemarkFollowsTheRoundAndTheVariant)
{
    using R = PokerRemarks;
    struct Case
    {
        int32_t gameId, boardUp, action;
        std::vector<HoldemRemarks::Say> remarks;
    };
    const Case kCases[] = {
        {0, 5, HoldemRemarks::kFolded, {&R::SayRemark200}},
        {0, 3, HoldemRemarks::kFolded, {&R::SayRemark200Low}},
        {20, 4, HoldemRemarks::kFolded, {&R::SayRemark200Low}},
        {0, 0, HoldemRemarks::kChecked, {&R::SayRemark202}},
        {0, 5, HoldemRemarks::kCalled, {&R::SayRemark235}},
        {20, 4, HoldemRemarks::kCalled, {&R::SayRemark235}},
        {21, 4, HoldemRemarks::kCalled, {&R::SayRemark208Low, &R::SayRemark234}},
        {0, 0, HoldemRemarks::kCalled, {&R::SayRemark208Low, &R::SayRemark236}},
        {0, 4, HoldemRemarks::kCalled, {&R::SayRemark208Low, &R::SayRemark234}},
        {20, 0, HoldemRemarks::kCalled, {&R::SayRemark208Low}},
        {1, 3, HoldemRemarks::kOpened, {&R::SayRemark338}},
        {1, 4, HoldemRemarks::kRaised, {&R::SayRemark203}},
        {20, 4, HoldemRemarks::kRaised, {&R::SayRemark204}},
        {21, 4, HoldemRemarks::kRaised, {&R::SayRemark203}},
        {0, 3, HoldemRemarks::kAllIn, {&R::SayRemark206}},
        {0, 3, HoldemRemarks::kForcedBet, {nullptr}},
    };
    for (const Case& c : kCases)
    {
        TwoSeats(c.gameId);
        table->ApplyTableLimits();
        HoldemHandState::Get().boardUp = c.boardUp;
        for (int32_t draw = 0; draw < 8; ++draw)
            EXPECT_NE(std::find(c.remarks.begin(), c.remarks.end(),
                                HoldemRemarks::ActionRemarkFor(*table, c.action)),
                      c.remarks.end())
                << c.gameId << " " << c.boardUp << " " << c.action;
    }
    // A pot beyond any big pot's threshold makes a fold the big fold.
    TwoSeats(0);
    table->ApplyTableLimits();
    table->GetPot().AddMatchedPot(1'000'000);
    EXPECT_EQ(HoldemRemarks::ActionRemarkFor(*table, HoldemRemarks::kFolded), &R::SayRemark201);
}

// Criss Cross: the declaration dialog offers Both on the line that is better both ways.
TEST_F(HoldemShowdownTest, TheLineBetterBothWaysIsTheOneOffered)
{
    TwoSeats(21);
    // Dealt top, left, bottom, right, centre: the column is the first, third and fifth card,
    // the row the second, fourth and fifth.
    const struct
    {
        std::vector<int32_t> board;
        int32_t lines;
    } kCases[] = {
        {{kS + 12, kH + 11, kD + 1, kC + 2, kS + 4}, 1},
        {{kH + 11, kS + 12, kC + 2, kD + 1, kS + 4}, 2},
        // Kings in the column, the better low in the row.
        {{kS + 12, kD + 1, kD + 12, kC + 2, kS + 6}, 3},
        {{kS + 12, kH + 12, kD + 1, kC + 1, kS + 6}, 3},
    };
    for (const auto& c : kCases)
    {
        table->GetBoardSeat()->EmptyCardLists();
        for (int32_t number : c.board)
            table->GetBoardSeat()->AddCard(FindCard(number));
        Give(Seat(0), {kH + 0, kD + 3, kC + 8, kH + 9});
        EXPECT_EQ(PokerHoldemPlayScript::CompareLines(Seat(0), *table->GetBoardSeat()), c.lines);
    }
}
} // namespace
} // namespace poker_table
