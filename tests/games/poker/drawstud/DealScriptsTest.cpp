#include "casino/online/ORVO.h"
#include "games/poker/drawstud/Deal5CardDrawScript.h"
#include "games/poker/drawstud/DealDrawScript.h"
#include "games/poker/drawstud/DrawFlowState.h"
#include "games/poker/table/PokerPot.h"
#include "tests/games/poker/room/PokerRoomFixture.h"

#include <functional>
#include <set>

namespace poker_room
{
namespace
{
class DealScriptsTest : public PokerRoomTest
{
protected:
    // Deals and runs the frames until the deal script has handed back to the room's script,
    // before the hand's play starts.
    // `before` runs once the deal has started, before its first state.
    void Deal(const std::function<void()>& before = [] {})
    {
        ASSERT_TRUE(DealShown());
        Type('D');
        before();
        ASSERT_TRUE(RunUntil([this] { return room->GetScript()->GetScript() != nullptr; }));
        ASSERT_TRUE(RunUntil([this] { return room->GetScript()->GetScript() == nullptr; }));
    }

    int64_t Money()
    {
        int64_t money = 0;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            money += Table().GetSeat(chair)->GetMoney();
        return money;
    }

    // Five cards to every seat of the hand, none to the others, the hand's seats numbered 0 to
    // n - 1; the number dealt in.
    int32_t ExpectDealtHand()
    {
        std::set<int32_t> numbers;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        {
            const PokerPlayer* seat = Table().GetSeat(chair);
            const bool in =
                seat->GetStatus() == PokerPlayer::kIn || seat->GetStatus() == PokerPlayer::kAllIn;
            EXPECT_EQ(seat->CountCards(), in ? 5 : 0) << "chair " << chair;
            if (in)
                numbers.insert(seat->GetHandIndex());
            else
                EXPECT_EQ(seat->GetHandIndex(), -1) << "chair " << chair;
        }
        const auto n = static_cast<int32_t>(numbers.size());
        EXPECT_EQ(numbers.empty() ? -1 : *numbers.rbegin(), n - 1);
        EXPECT_EQ(Table().GetDealtCount(), 5 * n);
        return n;
    }
};

TEST_F(DealScriptsTest, EachFormDealsFiveCardsAndTakesItsAntes)
{
    struct Case
    {
        int32_t gameId;
        bool antes;
    };
    for (const Case c : {Case{5, false}, Case{6, false}, Case{12, true}, Case{13, true},
                         Case{14, true}, Case{PokerGame::kSimpleDraw, true}})
    {
        SCOPED_TRACE(c.gameId);
        EnterRoom(c.gameId);
        int64_t before = 0;
        // A seat below one unit sits the hand out.
        Deal(
            [&]
            {
                Table().GetSeat(3)->SetMoney(0);
                before = Money();
            });
        const int32_t n = ExpectDealtHand();
        EXPECT_EQ(n, 7);
        EXPECT_EQ(Table().GetSeat(3)->GetStatus(), PokerPlayer::kOut);
        const int64_t ante = c.gameId == PokerGame::kSimpleDraw
                                 ? Deal5CardDrawScript::SimpleAnte(n, 1)
                                 : (c.antes ? Table().GetAnte() : 0);
        EXPECT_EQ(Table().GetPot().GetPotTotal(), ante * n);
        EXPECT_EQ(Money() + Table().GetPot().GetPotTotal() * Table().GetBetUnit(), before);
        if (c.gameId != PokerGame::kSimpleDraw)
        {
            EXPECT_EQ(drawFlow.playersDealt, n);
            EXPECT_EQ(drawFlow.playersLeft, n);
        }
        // The hand then plays out and the next deal comes.
        ASSERT_TRUE(RunUntil(
            [this]
            {
                answerHuman();
                return DealShown();
            }));
    }
}

TEST_F(DealScriptsTest, ASeatWithExactlyTheAnteGoesAllInAndIsDealtIn)
{
    EnterRoom(12);
    PokerPlayer& poor = *Table().GetSeat(2);
    Deal([&] { poor.SetMoney(Table().GetAnte() * Table().GetBetUnit()); });
    EXPECT_EQ(poor.GetStatus(), PokerPlayer::kAllIn);
    EXPECT_EQ(poor.GetMoney(), 0);
    EXPECT_EQ(poor.CountCards(), 5);
    ExpectDealtHand();
}

TEST_F(DealScriptsTest, TheButtonMovesOneSeatOfTheHandEachHomeHand)
{
    EnterRoom(12);
    for (int32_t hand = 0; hand < 12; ++hand)
    {
        SCOPED_TRACE(hand);
        // The first hand starts from the seat drawn when the table was made.
        const int32_t before = hand == 0 ? Table().GetFirstChooser() : Table().GetDealer();
        Deal();
        EXPECT_EQ(Table().GetDealer(), DealDrawScript::NextSeatInHand(Table(), before));
        EXPECT_EQ(Table().GetHomeDealerSeat(), Table().GetDealer());
        ExpectDealtHand();
        ASSERT_TRUE(RunUntil([this] { return DealShown(); }));
    }
}

TEST_F(DealScriptsTest, TheSimpleAnteSharesTheStakeBase)
{
    constexpr int32_t kAntes[] = {250, 166, 125, 100, 83, 71, 62};
    for (int32_t seats = 2; seats <= 8; ++seats)
        EXPECT_EQ(Deal5CardDrawScript::SimpleAnte(seats, 1), kAntes[seats - 2]);
    EXPECT_EQ(Deal5CardDrawScript::SimpleAnte(8, 100), 1);
}

TEST_F(DealScriptsTest, OnLineTheSimpleDealLeavesOutASeatThatCannotPayAUnit)
{
    EnterRoom(PokerGame::kSimpleDraw);
    // The statuses of the last hand stand on-line; this seat has since lost its money.
    int64_t before = 0;
    ORVO core;
    TheORVOCore = &core;
    Deal(
        [&]
        {
            for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
                Table().GetSeat(chair)->SetStatus(PokerPlayer::kIn);
            Table().GetSeat(4)->SetMoney(0);
            before = Money();
        });
    TheORVOCore = nullptr;
    EXPECT_EQ(Table().GetSeat(4)->GetStatus(), PokerPlayer::kOut);
    const int32_t n = ExpectDealtHand();
    EXPECT_EQ(n, 7);
    EXPECT_EQ(Table().GetPot().GetPotTotal(), Deal5CardDrawScript::SimpleAnte(n, 1) * n);
    EXPECT_EQ(Money() + Table().GetPot().GetPotTotal(), before);
}
} // namespace
} // namespace poker_room
