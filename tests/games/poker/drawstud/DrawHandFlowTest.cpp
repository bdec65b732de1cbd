#include "engine/kel/kelList.h"
#include "engine/platform/Random.h"
#include "games/poker/drawstud/DrawFlowState.h"
#include "games/poker/drawstud/PokerDrawPlayScript.h"
#include "games/poker/room/RoomPokerScript.h"
#include "games/poker/table/Card.h"
#include "games/poker/table/Deck.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/HandValue.h"
#include "tests/games/poker/room/PokerRoomFixture.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <typeinfo>

namespace
{
using namespace poker_room;

// Five-card draw, lowball and jacks or better, casino and home forms.
constexpr int32_t kDrawGames[] = {5, 6, 12, 13, 14};

class DrawHandFlowTest : public PokerRoomTest
{
protected:
    // The draw state lasts for the run; each test starts from a fresh one.
    void SetUp() override
    {
        PokerRoomTest::SetUp();
        drawFlow.Reset();
    }

    // A careless player: any of the three plays, a few chips or a change of mind in the bet
    // dialog, and up to five cards clicked for the draw, so the fourth mark is tried too.
    void PlayCarelessly()
    {
        MakePlayDialog& play = *room->GetMakePlayDialog();
        BetDialog& bet = *room->GetBetDialog();
        DiscardDialog& discard = *room->GetDiscardDialog();
        if (play.IsShown())
            Type("CROF"[careless.Next(4)]);
        else if (bet.IsShown())
        {
            const uint32_t chips = careless.Next(4);
            for (uint32_t chip = 0; chip < chips; ++chip)
                Type(static_cast<uint8_t>('1' + careless.Next(4)));
            Type(careless.Next(3) == 0 ? 27 : 13);
        }
        else if (discard.IsShown())
        {
            const uint32_t clicks = careless.Next(6);
            for (uint32_t click = 0; click < clicks; ++click)
                Type(static_cast<uint8_t>('1' + click));
            EXPECT_LE(discard.GetMarkedCount(), 3);
            Type(13);
        }
    }

    // The deck's rest, the hands and the discards not yet dealt again are the 52 cards, each
    // once.
    void ExpectEveryCardOnce()
    {
        const PokerGame& table = Table();
        std::multiset<int32_t> numbers;
        for (int32_t at = table.GetDealtCount(); at < Deck::kCards; ++at)
            numbers.insert(table.GetDeck()->CardAt(at)->GetNumber());
        if (table.GetDealtCount() >= Deck::kCards)
            for (int32_t at = table.GetDiscardIndex(); at < table.GetDiscardPile()->Count(); ++at)
                numbers.insert(static_cast<Card*>(table.GetDiscardPile()->At(at))->GetNumber());
        else
            for (int32_t at = 0; at < table.GetDiscardPile()->Count(); ++at)
                numbers.insert(static_cast<Card*>(table.GetDiscardPile()->At(at))->GetNumber());
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        {
            const PokerPlayer* seat = table.GetSeat(chair);
            ASSERT_LE(seat->CountCards(), 5) << "chair " << chair;
            for (int32_t at = 0; at < seat->CountCards(); ++at)
                numbers.insert(seat->CardAt(at)->GetNumber());
        }
        ASSERT_EQ(numbers.size(), static_cast<size_t>(Deck::kCards));
        ASSERT_EQ(std::set<int32_t>(numbers.begin(), numbers.end()).size(), numbers.size());
    }

    // The betting as the pot shows it at every frame. While more than two seats can still bet, a
    // round holds at most an opening bet and three raises (the casino form's first round: the
    // blind raise and three more). At the first turn of a round after the opening one, or of the
    // home form's opening round, nobody has acted yet and the seat to act is the first one after
    // the dealer still in the hand and not all-in.
    void ExpectBettingAsDealt()
    {
        PokerGame& table = Table();
        const PokerPot& pot = table.GetPot();
        const kelScript* flow = room->GetScript()->GetScript();
        if (!flow || typeid(*flow) != typeid(PokerDrawPlayScript))
            return;
        ExpectRaiseLimit(4);
        int32_t actions = 0;
        for (int32_t seat = 0; seat < PokerGame::kSeats; ++seat)
            actions += pot.GetRaisesThisRound(seat) + pot.GetCallsThisRound(seat) +
                       pot.GetChecksThisRound(seat);
        const bool blindRound = !table.IsHomeGame() && drawFlow.afterDraw == 0;
        const int32_t state = flow->GetState();
        if (actions != 0 || blindRound || (state != 4 && state != 5) || !table.GetTurnInProgress())
            return;
        int32_t first = table.GetDealer();
        do
            first = (first + 1) % PokerGame::kSeats;
        while (table.GetSeat(first)->GetStatus() != PokerPlayer::kIn);
        ASSERT_EQ(table.GetCurrentSeat(), first) << "dealer " << table.GetDealer();
        ++firstTurns;
    }

    // The showdown's winners by the evaluator: the best low in lowball, which the pot awards to
    // the lowest value of the low evaluation.
    void ExpectShowdownWinners(const std::array<int32_t, PokerGame::kSeats>& before)
    {
        const bool lowball = Table().GetHiLoMode() != 0;
        const HandSwitches& mode = lowball ? HandSwitches::AceToFiveLow : HandSwitches::HighHand;
        const auto value = [&](const PokerPlayer& seat) { return seat.GetCards().Evaluate(mode); };
        const auto beats = [&](const HandValue& a, const HandValue& b)
        { return lowball ? a < b : a > b; };
        showdowns += ExpectBestHandsWon(before, value, beats);
        if (ExpectLevelsWon(value, beats))
            ++levelShowdowns;
    }

    // Where a hand that never ended stands.
    std::string Stalled()
    {
        const kelScript* flow = room->GetScript()->GetScript();
        std::string text = ": flow waits in state " + std::to_string(flow ? flow->GetState() : -1);
        if (flow)
            text +=
                std::string(" ") + typeid(*flow).name() + (flow->GetScript() ? " with sub" : "");
        if (const kelPlane* modal = game->GetRoom()->GetModalPlane())
            text += std::string(" under ") + typeid(*modal).name();
        text += ", seat " + std::to_string(Table().GetCurrentSeat()) + ", pot answer " +
                std::to_string(drawFlow.potResult);
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        {
            const PokerPlayer* seat = Table().GetSeat(chair);
            text += "; chair " + std::to_string(chair) + " status " +
                    std::to_string(seat->GetStatus()) + " cards " +
                    std::to_string(seat->CountCards()) + " money " +
                    std::to_string(seat->GetMoney());
        }
        return text;
    }

    int64_t TableMoney()
    {
        int64_t sum = 0;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            sum += Table().GetSeat(chair)->GetMoney();
        return sum;
    }

    // Hands of one game through the room, the human answering carelessly; a bank that ran low
    // is topped up between hands so that every seat keeps playing, and one that grew large is
    // set back, since two seats heads-up may raise each other without a cap until one is all-in
    // and the frame bound is meant for ordinary banks.
    static constexpr int32_t kMostBank = 10000;
    static constexpr int32_t kShortStack = 60;
    void PlayHands(int32_t gameId, int32_t hands)
    {
        EnterRoom(gameId);
        answerHuman = [this]
        {
            if (!room->GetTable())
                return;
            if (room->GetMakePlayDialog()->IsShown() || room->GetDiscardDialog()->IsShown())
                ExpectEveryCardOnce();
            ExpectBettingAsDealt();
            PlayCarelessly();
        };
        int32_t dealerMoves = 0;
        for (int32_t hand = 0; hand < hands && !HasFatalFailure(); ++hand)
        {
            for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
                if (PokerPlayer* seat = Table().GetSeat(chair);
                    seat->GetMoney() < 500 || seat->GetMoney() > kMostBank)
                    seat->SetMoney(5000);
            // Now and then a computer seat sits down short, to be all-in before the showdown.
            if (hand % 3 == 1)
                Table().GetSeat(1 + hand / 3 % (PokerGame::kSeats - 1))->SetMoney(kShortStack);
            const int64_t before = TableMoney();
            const int32_t dealer = Table().GetDealer();
            const DealerMemory dealers = Dealers();
            const std::array<int32_t, PokerGame::kSeats> money = SeatMoney();
            ASSERT_TRUE(PlayHand()) << "game " << gameId << " hand " << hand << Stalled();
            ExpectShowdownWinners(money);
            ASSERT_EQ(TableMoney(), before) << "game " << gameId << " hand " << hand;
            // Before the first hand the dealer is only the table's starting seat, where the
            // first deal may well land.
            dealerMoves += hand == 0 || Table().GetDealer() != dealer;
            ExpectDealerMoved(dealers, false);
            EXPECT_EQ(room->GetScript()->GetState(), RoomPokerScript::kPlayHand - 1);
            EXPECT_EQ(room->GetScript()->GetScript(), nullptr);
        }
        EXPECT_EQ(dealerMoves, hands) << "game " << gameId;
    }

    Random careless;
    int32_t showdowns = 0;
    int32_t levelShowdowns = 0;
    int32_t firstTurns = 0;
};

// Whatever the human does, every hand of every draw game ends at the next deal dialog with the
// money at the table whole and each card in one place.
TEST_F(DrawHandFlowTest, CarelessPlayerHandsKeepTheMoneyAndEnd)
{
    careless.Seed(31);
    for (const int32_t id : kDrawGames)
        PlayHands(id, 40);
    // The raise limit was reached with three or more seats betting, and first turns were seen.
    EXPECT_EQ(mostRaises, 4);
    EXPECT_GT(firstTurns, 0);
    EXPECT_GT(showdowns, 0);
    EXPECT_GT(levelShowdowns, showdowns) << "showdowns with an all-in seat were judged";
}

// The long form, run by hand: --gtest_also_run_disabled_tests.
TEST_F(DrawHandFlowTest, DISABLED_TenThousandHandsAGame)
{
    careless.Seed(2027);
    for (const int32_t id : kDrawGames)
        if (!HasFatalFailure())
            PlayHands(id, 10000);
}
} // namespace
