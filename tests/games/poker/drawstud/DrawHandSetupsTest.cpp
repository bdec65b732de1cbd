#include "games/poker/drawstud/DrawFlowState.h"
#include "games/poker/drawstud/PokerDrawPlayScript.h"
#include "games/poker/table/Card.h"
#include "games/poker/table/Deck.h"
#include "games/poker/table/HandSwitches.h"
#include "tests/games/poker/room/PokerRoomFixture.h"

#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using namespace poker_room;

// Stacked hands played through the room: the deal runs as usual, then the cards each seat holds
// are exchanged for the ones the case names before the first betting turn.
class DrawHandSetupsTest : public PokerRoomTest
{
protected:
    // The draw state lasts for the run; each test starts from a fresh one.
    void SetUp() override
    {
        PokerRoomTest::SetUp();
        drawFlow.Reset();
    }

    // "Js" is the card number of the jack of spades: suit blocks spades, clubs, diamonds,
    // hearts, ranks from the ace.
    static int32_t Number(const std::string& card)
    {
        static const std::string faces = "A23456789TJQK";
        static const std::string suits = "scdh";
        return static_cast<int32_t>(suits.find(card[1]) * 13 + faces.find(card[0]));
    }

    static void Exchange(Card& a, Card& b)
    {
        const int32_t number = a.GetNumber(), value = a.GetValue(), rank = a.GetRankIndex();
        a.SetNumber(b.GetNumber());
        a.SetValue(b.GetValue());
        a.SetRankIndex(b.GetRankIndex());
        b.SetNumber(number);
        b.SetValue(value);
        b.SetRankIndex(rank);
    }

    // The seat's cards become these, each taken from wherever it lay.
    void Give(PokerPlayer& seat, const std::string& hand)
    {
        std::istringstream words(hand);
        int32_t position = 0;
        for (std::string word; words >> word; ++position)
            for (int32_t at = 0; at < Deck::kCards; ++at)
                if (Card* card = Table().GetDeck()->CardAt(at); card->GetNumber() == Number(word))
                    Exchange(*seat.CardAt(position), *card);
    }

    PokerDrawPlayScript* Flow()
    {
        return dynamic_cast<PokerDrawPlayScript*>(room->GetScript()->GetScript());
    }

    // Deals, and stops once the hand flow is installed, before its first state; `before` runs
    // once the deal has started.
    void DealToFlow(const std::function<void()>& before = [] {})
    {
        ASSERT_TRUE(DealShown());
        Type('D');
        before();
        ASSERT_TRUE(RunUntil([this] { return Flow() != nullptr; }));
    }

    std::vector<int32_t> Chairs(uint32_t statuses)
    {
        std::vector<int32_t> chairs;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            if (statuses >> Table().GetSeat(chair)->GetStatus() & 1u)
                chairs.push_back(chair);
        return chairs;
    }

    PokerPlayer& Human() { return *Table().GetSeat(PokerGame::kHumanSeat); }

    // Every seat still holding cards gets a hand below jacks, none of them four to a flush or
    // a straight, so nobody may open.
    void GiveBelowJacks()
    {
        constexpr std::array<const char*, PokerGame::kSeats> hands = {
            "2s 4c 6d 8h Th", "3s 5c 7d 9h Jc", "2c 4d 6h 8s Ts", "3c 5d 7h 9s Jd",
            "2d 4h 6s 8c Tc", "3d 5h 7s 9c Jh", "2h 4s 6c 8d Td", "3h 5s 7c 9d Js"};
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            if (Table().GetSeat(chair)->CountCards() == DrawFlowState::kCards)
                Give(*Table().GetSeat(chair), hands[chair]);
    }

    // Jacks or better with every hand below jacks, the human folding the first deal and
    // calling after it: runs until the first redeal has begun. `money` keeps what each seat
    // held once the first ante was paid.
    bool FoldIntoTheFirstRedeal(std::array<int32_t, PokerGame::kSeats>& money)
    {
        EnterRoom(14);
        DealToFlow();
        GiveBelowJacks();
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            money[chair] = Table().GetSeat(chair)->GetMoney();
        answerHuman = [this]
        {
            if (room->GetMakePlayDialog()->IsShown())
                Type(drawFlow.anteMultiplier == 1 ? 'F' : 'C');
            else if (room->GetDiscardDialog()->IsShown())
                Type(13);
        };
        return RunToRedeal(2);
    }

    // The flow's state reads one less while it waits: this holds just after a redealt hand
    // began on the ante multiplied by `multiplier`.
    bool RunToRedeal(int32_t multiplier)
    {
        return RunUntil(
            [this, multiplier]
            {
                return drawFlow.anteMultiplier == multiplier && Flow() &&
                       Flow()->GetState() == PokerDrawPlayScript::kCheckPlayers;
            });
    }
};

// Before the draw a drawing high hand never folds, nor a lowball hand with little above nine;
// under the jacks rule a hand below jacks never opens.
TEST_F(DrawHandSetupsTest, TheFirstRoundsRulesOverruleTheDecider)
{
    struct Case
    {
        int32_t gameId;
        const char* hand;
        int32_t answer;
        bool changed;
    };
    constexpr int32_t kFold = PokerBettingTurn::kFold;
    constexpr int32_t kBet = PokerBettingTurn::kBet;
    const Case cases[] = {
        {12, "2h 7h 9h Kh 4s", kFold, true},  {12, "5c 6d 7h 8s Kd", kFold, true},
        {12, "2c 7h 9d Kh 4s", kFold, false}, {13, "2c 5h 8d Th 4s", kFold, true},
        {13, "2c 2h 8d 9h 4s", kFold, true},  {13, "2c Jh Qd 9h 4s", kFold, false},
        {13, "2c 2h Td 9h 4s", kFold, false}, {14, "Tc Th 2d 5h 8s", kBet, true},
        {14, "Jc Jh 2d 5h 8s", kBet, false},  {12, "Tc Th 2d 5h 8s", kBet, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.hand) + " in game " + std::to_string(c.gameId));
        EnterRoom(c.gameId);
        DealToFlow();
        Give(Human(), c.hand);
        const int32_t answer = PokerDrawPlayScript::ApplyDrawRules(Table(), Human(), c.answer);
        EXPECT_EQ(answer != c.answer, c.changed);
        if (c.answer == kBet)
            EXPECT_EQ(PokerDrawPlayScript::BelowJacks(Table(), Human()), c.changed);
    }
}

// Casino draw: heads-up the first seat after the dealer blind-opens the full early bet; with
// more seats it opens the blind-open amount and the next seat raises to the early bet.
TEST_F(DrawHandSetupsTest, TheCasinoFormOpensBlind)
{
    for (const bool headsUp : {true, false})
    {
        SCOPED_TRACE(headsUp);
        EnterRoom(5);
        DealToFlow(
            [&]
            {
                for (int32_t chair = 0; headsUp && chair < PokerGame::kSeats; ++chair)
                    if (chair != PokerGame::kHumanSeat && chair != 2)
                        Table().GetSeat(chair)->SetMoney(0);
            });
        ASSERT_TRUE(
            RunUntil([this] { return Flow()->GetState() >= PokerBettingTurn::kBeginTurn; }));
        const PokerPot& pot = Table().GetPot();
        const int32_t opener = PokerDrawPlayScript::NextSeatWith(Table(), Table().GetDealer(),
                                                                 PokerDrawPlayScript::kStatusDealt);
        const int32_t raiser =
            PokerDrawPlayScript::NextSeatWith(Table(), opener, PokerDrawPlayScript::kStatusDealt);
        const int32_t early = Table().GetSmallBet();
        if (headsUp)
        {
            EXPECT_EQ(drawFlow.playersDealt, 2);
            EXPECT_EQ(pot.GetAmountIn(Table().GetSeat(opener)->GetHandIndex()), early);
            EXPECT_EQ(pot.GetAmountIn(Table().GetSeat(raiser)->GetHandIndex()), 0);
        }
        else
        {
            EXPECT_GT(early, Table().GetBlindOpen());
            EXPECT_EQ(pot.GetAmountIn(Table().GetSeat(opener)->GetHandIndex()),
                      Table().GetBlindOpen());
            EXPECT_EQ(pot.GetAmountIn(Table().GetSeat(raiser)->GetHandIndex()), early);
        }
        EXPECT_EQ(pot.GetPotTotal(), headsUp ? early : early + Table().GetBlindOpen());
    }
}

// Jacks or better where nobody can open and the human folds: the cards are gathered and dealt
// again to the seats still in on a doubled ante; the folded human pays nothing and gets no card.
TEST_F(DrawHandSetupsTest, NobodyOpeningUnderJacksRedealsOnADoubledAnte)
{
    std::array<int32_t, PokerGame::kSeats> money{};
    ASSERT_TRUE(FoldIntoTheFirstRedeal(money));
    const int32_t ante = Table().GetAnte() * Table().GetBetUnit();
    EXPECT_EQ(Human().GetStatus(), PokerPlayer::kFolded);
    EXPECT_EQ(Human().CountCards(), 0);
    EXPECT_EQ(Human().GetMoney(), money[PokerGame::kHumanSeat]);
    for (const int32_t chair : Chairs(1u << PokerPlayer::kIn | 1u << PokerPlayer::kAllIn))
    {
        SCOPED_TRACE(chair);
        EXPECT_EQ(Table().GetSeat(chair)->CountCards(), 5);
        EXPECT_EQ(Table().GetSeat(chair)->GetMoney(), money[chair] - 2 * ante);
    }
    EXPECT_EQ(Table().GetDealtCount(), 5 * (drawFlow.playersDealt - 1));
}

// Nobody opens twice running: the second redeal doubles the doubled ante again. The human,
// folded at the first deal, pays neither redeal; a seat folding at the first redeal pays only
// its ante.
TEST_F(DrawHandSetupsTest, NobodyOpeningTwiceRunningDoublesTheAnteAgain)
{
    std::array<int32_t, PokerGame::kSeats> money{};
    ASSERT_TRUE(FoldIntoTheFirstRedeal(money));
    GiveBelowJacks();
    const std::vector<int32_t> inFirst = Chairs(1u << PokerPlayer::kIn | 1u << PokerPlayer::kAllIn);
    ASSERT_TRUE(RunToRedeal(4));
    const std::vector<int32_t> inSecond =
        Chairs(1u << PokerPlayer::kIn | 1u << PokerPlayer::kAllIn);
    ASSERT_FALSE(inSecond.empty());
    const int32_t ante = Table().GetAnte() * Table().GetBetUnit();
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
    {
        SCOPED_TRACE(chair);
        const auto in = [chair](const std::vector<int32_t>& chairs)
        { return std::find(chairs.begin(), chairs.end(), chair) != chairs.end(); };
        const int32_t paid = in(inSecond) ? 6 * ante : in(inFirst) ? 2 * ante : 0;
        EXPECT_EQ(Table().GetSeat(chair)->GetMoney(), money[chair] - paid);
        EXPECT_EQ(Table().GetSeat(chair)->CountCards(), in(inSecond) ? 5 : 0);
    }
    EXPECT_EQ(Human().GetStatus(), PokerPlayer::kFolded);
    EXPECT_EQ(Table().GetDealtCount(), 5 * static_cast<int32_t>(inSecond.size()));
}

// Eight seats that all stay in and draw use up the deck: the replacements come from the cards
// discarded so far, and every card is in exactly one place, a hand, the deck or the discards
// not dealt again.
TEST_F(DrawHandSetupsTest, TheDeckUsedUpInTheDrawDealsFromTheDiscards)
{
    EnterRoom(12);
    DealToFlow();
    // Pairs high enough that nobody folds before the draw, each drawing to its pair.
    const char* hands[] = {"As Ac 2d 5h 9c", "Ad Ah 3c 6s Tc", "Ks Kc 2h 6d 9s", "Kd Kh 3s 7c Td",
                           "Qs Qc 2c 7d 9d", "Qd Qh 3d 8s Th", "Js Jc 4h 8c Ts", "Jd Jh 4s 8d 3h"};
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        Give(*Table().GetSeat(chair), hands[chair]);
    answerHuman = [this]
    {
        if (room->GetMakePlayDialog()->IsShown())
            Type('C');
        else if (room->GetDiscardDialog()->IsShown())
            Type(13);
    };
    ASSERT_TRUE(RunUntil(
        [this]
        {
            return !Flow() || (drawFlow.afterDraw == 1 &&
                               Flow()->GetState() == PokerDrawPlayScript::kOpenRound - 1);
        }));
    ASSERT_NE(Flow(), nullptr) << "the hand ended before the draw";
    EXPECT_EQ(Table().GetDealtCount(), Deck::kCards);
    EXPECT_GT(Table().GetDiscardIndex(), 0);
    std::array<int32_t, Deck::kCards> places{};
    const auto count = [&places](const Card* card)
    {
        ASSERT_NE(card, nullptr);
        ++places.at(static_cast<size_t>(card->GetNumber()));
    };
    for (const int32_t chair : Chairs(1u << PokerPlayer::kIn | 1u << PokerPlayer::kAllIn))
    {
        EXPECT_EQ(Table().GetSeat(chair)->CountCards(), 5) << chair;
        for (int32_t position = 0; position < Table().GetSeat(chair)->CountCards(); ++position)
            count(Table().GetSeat(chair)->CardAt(position));
    }
    const kelList& discards = *Table().GetDiscardPile();
    for (int32_t at = Table().GetDiscardIndex(); at < discards.Count(); ++at)
        count(static_cast<const Card*>(discards.At(at)));
    for (int32_t number = 0; number < Deck::kCards; ++number)
        EXPECT_EQ(places[static_cast<size_t>(number)], 1) << "card " << number;
}

// Casino draw heads-up with the blind opener short of the blind: it goes all-in, the call ends
// the betting, and the hand plays out through the draw to the showdown with the money kept.
TEST_F(DrawHandSetupsTest, AnAllInBlindOpenEndsTheBettingAndTheHandPlaysOut)
{
    EnterRoom(5);
    DealToFlow(
        [&]
        {
            for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
                if (chair != PokerGame::kHumanSeat && chair != 2)
                    Table().GetSeat(chair)->SetMoney(0);
        });
    const int32_t opener = PokerDrawPlayScript::NextSeatWith(Table(), Table().GetDealer(),
                                                             PokerDrawPlayScript::kStatusDealt);
    Table().GetSeat(opener)->SetMoney(Table().GetBetUnit());
    const int64_t before = TableMoney();
    ASSERT_TRUE(RunUntil([] { return drawFlow.noMoreBetting == 1; }));
    EXPECT_EQ(Table().GetSeat(opener)->GetStatus(), PokerPlayer::kAllIn);
    EXPECT_EQ(Table().GetSeat(opener)->GetMoney(), 0);
    ASSERT_TRUE(RunUntil([] { return drawFlow.reachedShowdown == 1; }));
    EXPECT_EQ(Table().GetSeat(opener)->CountCards(), 5);
    ASSERT_TRUE(RunUntil([this] { return DealShown(); }, kHandFrameLimit));
    EXPECT_EQ(TableMoney(), before);
}

// Casino draw, three seats, the two after the blind opener already all-in: the blind open's
// answer names no seat, so nobody makes the blind raise; the uncalled blind goes back and the
// hand is drawn and shown down without further betting.
TEST_F(DrawHandSetupsTest, ABlindOpenNamingNoSeatSkipsTheBlindRaise)
{
    EnterRoom(5);
    DealToFlow(
        [this]
        {
            for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
                if (chair != PokerGame::kHumanSeat && chair != 2 && chair != 3)
                    Table().GetSeat(chair)->SetMoney(0);
        });
    ASSERT_EQ(drawFlow.playersDealt, 3);
    const int32_t opener = PokerDrawPlayScript::NextSeatWith(Table(), Table().GetDealer(),
                                                             PokerDrawPlayScript::kStatusDealt);
    for (const int32_t chair : Chairs(1u << PokerPlayer::kIn))
        if (chair != opener)
        {
            Table().GetSeat(chair)->SetStatus(PokerPlayer::kAllIn);
            Table().GetPot().MarkAllIn(Table().GetSeat(chair)->GetHandIndex());
        }
    const int64_t before = TableMoney();
    ASSERT_TRUE(RunUntil([] { return drawFlow.noMoreBetting == 1; }));
    EXPECT_EQ(Table().GetPot().GetAmountIn(Table().GetSeat(opener)->GetHandIndex()), 0);
    for (const int32_t chair : Chairs(1u << PokerPlayer::kAllIn))
        EXPECT_EQ(Table().GetPot().GetAmountIn(Table().GetSeat(chair)->GetHandIndex()), 0);
    ASSERT_TRUE(RunUntil([] { return drawFlow.reachedShowdown == 1; }));
    ASSERT_TRUE(RunUntil([this] { return DealShown(); }, kHandFrameLimit));
    EXPECT_EQ(TableMoney(), before);
}

// A seat all-in on its blind still draws and keeps five cards for the showdown.
TEST_F(DrawHandSetupsTest, AnAllInSeatDraws)
{
    EnterRoom(5);
    DealToFlow();
    const int32_t opener = PokerDrawPlayScript::NextSeatWith(Table(), Table().GetDealer(),
                                                             PokerDrawPlayScript::kStatusDealt);
    PokerPlayer& short_ = *Table().GetSeat(opener);
    short_.SetMoney(Table().GetBlindOpen() * Table().GetBetUnit());
    Give(short_, "2c 7h 9d Kh 4s");
    // Once the draw is over the flow waits to open the second round (reading one state less).
    ASSERT_TRUE(RunUntil(
        [this]
        {
            return !Flow() || (drawFlow.afterDraw == 1 &&
                               Flow()->GetState() == PokerDrawPlayScript::kOpenRound - 1);
        }));
    ASSERT_NE(Flow(), nullptr) << "the hand ended before the draw";
    EXPECT_EQ(short_.GetStatus(), PokerPlayer::kAllIn);
    EXPECT_EQ(short_.GetMoney(), 0);
    EXPECT_EQ(short_.CountCards(), 5);
    EXPECT_GE(short_.GetCardsDrawn(), 0);
}
} // namespace
