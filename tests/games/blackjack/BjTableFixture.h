#pragma once

// The blackjack room entered in a headless game, with the table's waits at zero ticks and the
// shoes seeded, and what its tests read off the table: cents, the seats' hands and the round
// script's state.

#include "casino/bank/GamblersBank.h"
#include "casino/files/GameBlock.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelPlane.h"
#include "engine/kel/kelScript.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjBetArea.h"
#include "games/blackjack/BjCard.h"
#include "games/blackjack/BjDeck.h"
#include "games/blackjack/BjHand.h"
#include "games/blackjack/BjPlayer.h"
#include "games/blackjack/BjRoom.h"
#include "tests/casino/TableKitFixture.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace bj_table
{
inline int64_t Cents(const Money& money)
{
    return int64_t{money.dollars} * 100 + money.cents;
}

class BjTableTest : public table_kit::TableKitTest
{
protected:
    void SetUp() override
    {
        TableKitTest::SetUp();
        Bj::SetNoWaits(true);
        Bj::SetShoeSeed(12345);
        WriteCircles();
    }

    void TearDown() override
    {
        Bj::SetNoWaits(false);
        Bj::SetShoeSeed(0);
        TableKitTest::TearDown();
    }

    // Each seat's circle: an opaque ellipse's box around the seat's stack.
    void WriteCircles()
    {
        constexpr int16_t kStack[4][2] = {{495, 235}, {363, 305}, {203, 306}, {70, 234}};
        tex::Picture circles;
        for (const auto& stack : kStack)
            AddCel(circles, 0,
                   SolidCel(80, 50, 9, static_cast<int16_t>(stack[0] - 40),
                            static_cast<int16_t>(stack[1] - 25)));
        Write(Bj::kCircleView, circles);
    }

    BjRoom& EnterTable()
    {
        Casino();
        auto* room = new BjRoom;
        game->next = room;
        game->RequestRoom(BjRoom::kRoomNumber);
        RunOneFrame(*game);
        return *room;
    }

    Bj& Table() const { return *TheBj; }
    BjPlayer& Seat(int32_t seat) const { return *TheBj->GetSeat(seat); }
    int32_t State() const { return CasinoRoom::Current()->GetScript()->GetState(); }

    // Frames until the test holds; false when it did not within `frames`.
    bool RunUntil(const std::function<bool()>& done, int32_t frames = 5000)
    {
        for (int32_t frame = 0; frame < frames; ++frame)
        {
            if (done())
                return true;
            RunOneFrame(*game);
        }
        return done();
    }

    // The next cards of the shoe take these values (2 to 11, 10 for any ten-card) in order.
    void StackShoe(const std::vector<int32_t>& values)
    {
        BjDeck& shoe = *Table().GetShoe();
        int32_t place = shoe.GetNextCard();
        for (int32_t value : values)
        {
            for (int32_t from = place; from < shoe.Count(); ++from)
                if (shoe.CardAt(from)->GetValue() == value)
                {
                    kelObject* wanted = shoe.At(from);
                    shoe.SetAt(from, shoe.At(place));
                    shoe.SetAt(place, wanted);
                    break;
                }
            ++place;
        }
    }

    // Runs to the deal with every computer seat's stake down, then stacks the opening cards:
    // the first card of seats 0 to 3, the dealer's hole card, the second cards, the up-card,
    // then the cards drawn after.
    void DealFrom(const std::vector<int32_t>& values)
    {
        ASSERT_TRUE(RunUntil([&] { return Table().GetPhase() == Bj::kDealing; }));
        StackShoe(values);
    }

    // An event on the room's base plane, or on `plane`.
    void Send(kelEvent& event, kelPlane* plane = nullptr)
    {
        CasinoRoom* room = CasinoRoom::Current();
        event.plane = plane ? plane : room->GetBasePlane();
        room->HandleEvent(event);
    }

    void Key(uint8_t key)
    {
        kelEvent event;
        event.type = kelEvent::kCharacter;
        event.key = key;
        Send(event);
    }

    void SetRuleByte(int32_t offset, uint8_t value)
    {
        game->GetGameBlock(GameBlock::kBlackjack, 0)->SetByte(offset, value);
    }
};

// What a seat's hands should have won or lost against the dealer, from the cards alone: the
// main bet B (whole dollars), doubled hands (a sideways card) staking 2B, naturals 3 to 2,
// surrender half, insurance I at 2 to 1.
inline int64_t ExpectedNet(const BjHand& hand, const BjHand& dealer, int64_t main,
                           int64_t insurance)
{
    if (hand.Count() == 0)
        return 0;
    const bool dealerNatural = dealer.Count() == 2 && dealer.TotalOf(0).GetBest() == 21;
    int64_t net = insurance > 0 ? (dealerNatural ? 2 * insurance : -insurance) : 0;
    if (hand.IsBlackjack())
        return net + (dealerNatural ? 0 : main * 3 / 2);
    if (dealerNatural)
        return net - main;
    if (hand.IsSurrendered())
        return net - main / 2;
    const int32_t dealerTotal = dealer.TotalOf(0).GetBest();
    for (int32_t k = 0; k < hand.GetHands(); ++k)
    {
        bool doubled = false;
        for (int32_t place = 0; place < hand.CardsIn(k); ++place)
            doubled = doubled || hand.CardOf(k, place)->IsSideways();
        const int64_t stake = doubled ? 2 * main : main;
        const BjTotal total = hand.TotalOf(k);
        if (total.GetHard() > 21)
            net -= stake;
        else if (dealerTotal > 21 || total.GetBest() > dealerTotal)
            net += stake;
        else if (total.GetBest() < dealerTotal)
            net -= stake;
    }
    return net;
}

// Follows rounds frame by frame: the stakes as the deal starts, the insurance stakes as they
// are settled, and at each round's end every seat's bank change against ExpectedNet.
class RoundWatcher
{
public:
    explicit RoundWatcher(const Bj& table) : table(table) {}

    // After every frame; true when a round has just ended.
    bool Frame(int32_t state)
    {
        const int32_t phase = table.GetPhase();
        if (phase == Bj::kDealing && lastPhase != Bj::kDealing)
            NoteStakes();
        if (phase == Bj::kInsuranceSettlement && lastPhase != Bj::kInsuranceSettlement)
            NoteInsurance();
        lastPhase = phase;
        const bool ended = state == Bj::kRoundOverState && lastState != Bj::kRoundOverState;
        lastState = state;
        return ended && dealt;
    }

    // The seats whose bank did not change as their hands say; -1 when every seat agrees.
    int32_t FirstWrongSeat(int64_t& expected, int64_t& actual)
    {
        dealt = false;
        for (int32_t seat = 0; seat < Bj::kPlayerSeats; ++seat)
        {
            const BjPlayer& player = *table.GetSeat(seat);
            expected =
                ExpectedNet(player.GetHand(), table.DealerHand(), main[seat], insurance[seat]);
            actual = Cents(player.GetBank()->GetAmount()) - start[seat];
            hands += player.GetHand().Count() > 0;
            if (expected != actual)
                return seat;
            net += actual;
            staked += player.GetHand().Count() > 0 ? main[seat] : 0;
            if (player.GetHand().Count() > 0 && main[seat] > 0)
                betsWon += static_cast<double>(actual) / static_cast<double>(main[seat]);
        }
        return -1;
    }

    int64_t hands = 0;
    int64_t net = 0;
    int64_t staked = 0;
    // Each hand's result in units of its own main bet, summed: what flat bets would have won.
    double betsWon = 0;

private:
    void NoteStakes()
    {
        dealt = true;
        for (int32_t seat = 0; seat < Bj::kPlayerSeats; ++seat)
        {
            const Money bet = table.GetCircle(seat)->GetBetAmount(0, 0);
            main[seat] = Cents(bet);
            insurance[seat] = 0;
            start[seat] = Cents(table.GetSeat(seat)->GetBank()->GetAmount()) + main[seat];
        }
    }

    void NoteInsurance()
    {
        for (int32_t seat = 0; seat < Bj::kPlayerSeats; ++seat)
            insurance[seat] = Cents(table.GetCircle(seat)->GetBetAmount(0, 1));
    }

    const Bj& table;
    int32_t lastPhase = Bj::kBetting;
    int32_t lastState = -1;
    bool dealt = false;
    int64_t main[Bj::kPlayerSeats] = {};
    int64_t insurance[Bj::kPlayerSeats] = {};
    int64_t start[Bj::kPlayerSeats] = {};
};
} // namespace bj_table
