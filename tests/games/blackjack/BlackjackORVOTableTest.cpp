/*
 * Runs the adapter against a real table and feeds it server messages, then looks at what the table
 * shows: cards in the hands, which side is up, and the chips in a bet circle. A test sends a whole
 * table state first, because the deal that follows takes its cards from the shoe in that state.
 * Play messages then move the round on. The deal is played over several frames, so the tests run
 * the game until the table is ready again before they look at its result.
 */
#include "casino/online/ORVO.h"
#include "games/blackjack/BlackjackORVO.h"
#include "tests/games/blackjack/BjTableFixture.h"
#include "tests/games/blackjack/BjWireFixture.h"

#include <gtest/gtest.h>
#include <vector>

// The on-line adapter driving a real blackjack table: the cards it shows and the bets it moves.
namespace
{
using bj_table::BjTableTest;
using bj_table::Cents;
using bj_wire::Card;

class BlackjackORVOTableTest : public BjTableTest
{
protected:
    void SetUp() override
    {
        // The core and its adapter are put in place before the table is entered, and the wait lets
        // the table finish opening, so that each test starts with an adapter ready for messages.
        // The core owns the adapter; the plain pointer is good only while the core holds it.
        BjTableTest::SetUp();
        TheORVOCore = &core;
        auto made = std::make_unique<BlackjackORVO>(&core);
        adapter = made.get();
        core.SetGameInterface(std::move(made));
        EnterTable();
        ASSERT_TRUE(RunUntil([&] { return adapter->IsReadyForMessages() != 0; }));
    }

    void TearDown() override
    {
        // Undone in reverse: the adapter goes first, then the global pointer to the core, and the
        // base fixture's own cleanup comes last.
        core.SetGameInterface(nullptr);
        TheORVOCore = nullptr;
        BjTableTest::TearDown();
    }

    void Server(uint8_t kind, std::span<const uint8_t> data)
    {
        adapter->HandleServerMessage(kServerSlot, kind, data);
    }
    void Play(uint32_t subKind, int32_t value, std::initializer_list<int32_t> seats)
    {
        const BjPlayRecord play = bj_wire::PlayNaming(subKind, value, seats);
        Server(BlackjackORVO::kPlayMessage, play.Bytes());
    }

    static BjSeatRecord Seated(int32_t seat, int32_t bank, int32_t bet)
    {
        BjSeatRecord record;
        record.seat = static_cast<uint8_t>(seat);
        record.present = 1;
        record.version = 1;
        record.bank = bank;
        record.cents = 0;
        record.bet = bet;
        const char name[] = "Ann";
        std::copy(name, name + 4, record.name.begin());
        return record;
    }

    // A shoe of eights with the given cards first.
    static BjTableState Shoe(std::initializer_list<uint8_t> first)
    {
        BjTableState state;
        state.tableCode = 51;
        // The filling gives any draw beyond the listed cards a known card, since a 0 byte would
        // mean no card.
        state.shoe.fill(Card(7, 2));
        std::copy(first.begin(), first.end(), state.shoe.begin());
        return state;
    }

    ORVO core;
    BlackjackORVO* adapter = nullptr;
};

TEST_F(BlackjackORVOTableTest, TheDealShowsEachPresentSeatThenTheDealerWithTheHoleCardDown)
{
    // Cards go out in turn, seat 2 and then the dealer, twice over: seat 2 gets Card(9) and
    // Card(5), the dealer Card(4) as the hole card and Card(12) face up.
    BjTableState state = Shoe({Card(9), Card(4), Card(5), Card(12)});
    state.phase = BjTableState::kBetting;
    state.seats[2] = Seated(2, 500, 10);
    state.seats[2].serverFlag = 1;
    Server(BlackjackORVO::kState, state.Bytes());
    EXPECT_EQ(core.GetSeatPlaqueFlag(Seat(2).GetCharacter()), 1) << "the name plaque's colour";
    EXPECT_EQ(core.GetSeatPlaqueFlag(Seat(1).GetCharacter()), 0);
    Play(BjPlayRecord::kRequestDeal, 0, {2});
    EXPECT_FALSE(Table().IsReadyForMessages()) << "the deal script runs first";
    std::vector<int32_t> order;
    int32_t seen[5] = {};
    ASSERT_TRUE(RunUntil(
        [&]
        {
            // Polled every frame, a hand that has grown adds its seat to the order. Seat 4 is the
            // dealer.
            for (int32_t seat : {2, 4})
                if (Seat(seat).GetHand().Count() > seen[seat])
                {
                    seen[seat] = Seat(seat).GetHand().Count();
                    order.push_back(seat);
                }
            return Table().IsReadyForMessages() != 0;
        }));
    EXPECT_EQ(order, (std::vector<int32_t>{2, 4, 2, 4}));
    BjHand& dealer = Table().DealerHand();
    ASSERT_EQ(dealer.Count(), 2);
    EXPECT_FALSE(dealer.CardOf(0, 0)->IsFaceUp()) << "the hole card";
    EXPECT_TRUE(dealer.CardOf(0, 1)->IsFaceUp());
    // The mask drops the suit from the high bits and leaves the rank less one.
    EXPECT_EQ(dealer.CardOf(0, 1)->GetCardByte() & 0x0F, 12);
    EXPECT_EQ(Seat(2).GetHand().CardOf(0, 0)->GetCardByte() & 0x0F, 9);
    EXPECT_EQ(Seat(0).GetHand().Count(), 0);
}

TEST_F(BlackjackORVOTableTest, ADealerCardMissingFromTheShoeDoesNotHoldTheDealForever)
{
    // The second card dealt is the dealer's first, and here it is 0. The deal must pass over it
    // and still finish, leaving the dealer with one card; the limit of 600 turns an endless wait
    // into a failure.
    BjTableState state = Shoe({Card(9), 0, Card(5), Card(12)});
    state.phase = BjTableState::kBetting;
    state.seats[2] = Seated(2, 500, 10);
    Server(BlackjackORVO::kState, state.Bytes());
    Play(BjPlayRecord::kRequestDeal, 0, {2});
    EXPECT_TRUE(RunUntil([&] { return Table().IsReadyForMessages() != 0; }, 600));
    EXPECT_EQ(Seat(2).GetHand().Count(), 2);
    EXPECT_EQ(Table().DealerHand().Count(), 1);
}

TEST_F(BlackjackORVOTableTest, ALostInsuranceIsTakenOnceEvenAfterASplitUsesItsBet)
{
    // The own seat 0 holds two eights against the dealer's ace up and has insured.
    BjTableState state = Shoe({Card(7), Card(4), Card(7, 1), Card(0), Card(1), Card(2)});
    // The deal gives seat 0 two eights and the dealer a five under an ace. That is 16 and no
    // blackjack, so the insurance is bound to lose.
    state.phase = BjTableState::kBetting;
    state.seats[0] = Seated(0, 1000, 200);
    Server(BlackjackORVO::kState, state.Bytes());
    Play(BjPlayRecord::kRequestDeal, 0, {0});
    ASSERT_TRUE(RunUntil([&] { return Table().IsReadyForMessages() != 0; }));
    Play(BjPlayRecord::kInsurance, 1, {0});
    BjBetArea& circle = *Table().GetCircle(0);
    // Half the bet of 200 is 100, or 10000 cents, and it lies in place (0, 1) of the circle.
    EXPECT_EQ(Cents(circle.GetBetAmount(0, 1)), 10000);
    Play(BjPlayRecord::kRequestAction, 0, {0});
    EXPECT_EQ(Cents(circle.GetBetAmount(0, 1)), 0) << "the insurance is lost";
    Play(BjPlayRecord::kAction, BlackjackORVO::kSplitAction, {0});
    EXPECT_EQ(Seat(0).GetHand().GetHands(), 2);
    // The second hand's stake of 200 now lies in the very place the insurance had. An adapter that
    // cleared this place at each action request would take the player's stake.
    const int64_t splitStake = Cents(circle.GetBetAmount(0, 1));
    EXPECT_EQ(splitStake, 20000);
    Play(BjPlayRecord::kRequestAction, 0, {0});
    EXPECT_EQ(Cents(circle.GetBetAmount(0, 1)), splitStake)
        << "the split hand's stake is not taken for the insurance again";
}
} // namespace
