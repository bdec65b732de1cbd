/*
 * Sets up an own seat at an on-line table with a fake service in place of the network, then checks
 * which records the seat sends in reply to server messages. Messages go straight into the adapter
 * through Play and Deal, and replies are collected from service.sent, which SentPlays decodes and
 * empties. Sit has to run before either of them, because it builds the core, gives it the adapter
 * and waits until the table accepts messages. Tests clear the sent list before the step they
 * measure, so records from sitting down or dealing are not counted.
 */
#include "casino/online/ChatBalloon.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoRoom.h"
#include "engine/platform/SystemMessageBox.h"
#include "games/blackjack/BlackjackORVO.h"
#include "tests/casino/online/FakeNetwork.h"
#include "tests/games/blackjack/BjTableFixture.h"
#include "tests/games/blackjack/BjWireFixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

// The blackjack screen at an on-line table: what the own seat's clicks and choices send to the
// server through the bound core, and the own seat played by the table's logic.
namespace
{
using bj_table::BjTableTest;
using bj_wire::Card;

// Serves both as the table seat and as the player number the service reports, so it also picks
// "Bob" from the names list. Being non-zero, it lets a test tell the own seat from seat 0.
constexpr int32_t kOwn = 1;

// Lives outside the fixture because the message box handler is a plain function with no access to
// it. SetUp resets it for each test.
int32_t boxesShown = 0;
int32_t CountBox(const char*, const char*, uint32_t)
{
    ++boxesShown;
    return IDYES;
}

class BjOnlineSeatTest : public BjTableTest
{
protected:
    void SetUp() override
    {
        BjTableTest::SetUp();
        // The fake linker has to be in place before Sit builds the core.
        SetNetworkLinker(&linker);
        SetMessageBoxHandler(CountBox);
        boxesShown = 0;
        service.ownPlayer = kOwn;
        service.names = {"Ann", "Bob"};
        service.game = "Blackjack $100";
        service.bankAnswers = {4};
        // The same 1000 comes back later as the bank in the seat record and in the partial bank
        // play.
        service.bankText = "1000";
    }

    void TearDown() override
    {
        // The adapter was built with a pointer to the core, so it is taken out while the core
        // still exists. A test that never called Sit has no core here.
        if (core)
            core->SetGameInterface(nullptr);
        core.reset();
        SetNetworkLinker(nullptr);
        SetMessageBoxHandler(nullptr);
        BjTableTest::TearDown();
    }

    void Sit(bool bot = false)
    {
        // The setting is written before the core is built and the table entered, so it is already
        // there for whichever of them reads it.
        if (bot)
            folder.Write("VELMORA.INI", "[Settings]\nGamma=1\n[Network]\nBot=1\n");
        core = std::make_unique<ORVO>("DravoCasino", " -startNetGame");
        auto made = std::make_unique<BlackjackORVO>(core.get());
        // Ownership moves to the core on the next line, so this plain pointer is valid only until
        // TearDown takes the game interface out again.
        adapter = made.get();
        core->SetGameInterface(std::move(made));
        core->ReadPlayers();
        EnterTable();
        // Entering the table is not enough: frames must run until the adapter reports ready, and
        // only then do the tests hand it messages.
        ASSERT_TRUE(RunUntil([&] { return adapter->IsReadyForMessages() != 0; }));
    }

    // Delivers one play record as if the server had sent it, with no frames run, so a reply found
    // right afterwards was made inside this call.
    void Play(uint32_t subKind, int32_t value, std::initializer_list<int32_t> seats)
    {
        const BjPlayRecord play = bj_wire::PlayNaming(subKind, value, seats);
        adapter->HandleServerMessage(kServerSlot, BlackjackORVO::kPlayMessage, play.Bytes());
    }

    // The play records sent since the last look, as sub-kind and value.
    std::vector<std::pair<uint32_t, int32_t>> SentPlays()
    {
        std::vector<std::pair<uint32_t, int32_t>> plays;
        // A sent record has five leading bytes, the last of them its kind, and then the body.
        // Checking both size and kind leaves out seat records and other traffic, and a body that
        // does not decode is skipped.
        for (const std::vector<uint8_t>& record : service.sent)
            if (record.size() == 5 + BjPlayRecord::kSize && record[4] == BlackjackORVO::kPlay)
                if (std::optional<BjPlayRecord> play =
                        BjPlayRecord::Read(std::span(record).subspan(5)))
                    plays.emplace_back(play->subKind, play->value);
        // Emptying the list is what makes a second call return only newer plays; the tests use
        // this to show that nothing more was sent.
        service.sent.clear();
        return plays;
    }

    // The own seat holds these two cards against the dealer's up card, and must act.
    void OwnTurnWith(uint8_t first, uint8_t second, uint8_t dealerUp)
    {
        Deal(first, second, dealerUp);
        // Whatever the deal itself sent is dropped, so the next look shows only the answer to the
        // action request.
        service.sent.clear();
        Play(BjPlayRecord::kRequestAction, 0, {kOwn});
    }

    // Replaces the whole table state by one with a single seated player, then asks for the deal.
    // Since the state is replaced each time, it can be called again without finishing the previous
    // round.
    void Deal(uint8_t first, uint8_t second, uint8_t dealerUp)
    {
        BjTableState state;
        state.tableCode = 51;
        state.phase = BjTableState::kBetting;
        // Later draws come from this filler. Ranks count from 0 for the ace, so it is an eight.
        state.shoe.fill(Card(7, 2));
        // With one seat in play the cards alternate between player and dealer: own first card,
        // dealer's hole card (a ten), own second card, dealer's up card.
        const uint8_t order[] = {first, Card(9, 3), second, dealerUp};
        std::copy(std::begin(order), std::end(order), state.shoe.begin());
        BjSeatRecord& own = state.seats[kOwn];
        own.seat = kOwn;
        own.present = 1;
        own.version = 1;
        own.bank = 1000;
        own.bet = 100;
        adapter->HandleServerMessage(kServerSlot, BlackjackORVO::kState, state.Bytes());
        Play(BjPlayRecord::kRequestDeal, 0, {kOwn});
        // The deal takes frames to play out, and a request sent before it ends would not find the
        // finished hand.
        ASSERT_TRUE(RunUntil([&] { return Table().IsReadyForMessages() != 0; }));
    }

    test_support::FakeService service;
    test_support::FakeLinker linker{service};
    std::unique_ptr<ORVO> core;
    BlackjackORVO* adapter = nullptr;
};

TEST_F(BjOnlineSeatTest, TheTableOpensTheChatAndTellsTheServerWhoSitsHere)
{
    Sit();
    EXPECT_NE(core->GetChatLog(), nullptr);
    ASSERT_FALSE(service.sent.empty());
    const std::vector<uint8_t>& seat = service.sent.front();
    ASSERT_EQ(seat.size(), 5u + BjSeatRecord::kSize);
    EXPECT_EQ(seat[4], BlackjackORVO::kSeatRecord);
    // The body starts at byte 5, so the seat number is byte 9 of the message and the bank, at
    // offset 132, starts at byte 137.
    EXPECT_EQ(seat[5 + 4], kOwn) << "the own seat number";
    EXPECT_EQ(seat[5 + 1], 1) << "the version";
    EXPECT_EQ(BjWireBytes::ReadI32(std::span(seat).subspan(5), 132), 1000) << "the bank";

    // Each seat's chat shows in a balloon of its own beside it, hidden until someone speaks.
    struct Place
    {
        int32_t x, y, style;
    };
    constexpr Place kPlaces[] = {{341, 131, 2}, {210, 199, 2}, {183, 312, 5}, {50, 131, 3}};
    for (int32_t player = 0; player < 4; ++player)
    {
        ChatBalloon* balloon = core->GetChatBalloon(player);
        ASSERT_NE(balloon, nullptr) << player;
        EXPECT_EQ(balloon->GetX(), kPlaces[player].x) << player;
        EXPECT_EQ(balloon->GetY(), kPlaces[player].y) << player;
        EXPECT_EQ(balloon->GetStyle(), kPlaces[player].style) << player;
        EXPECT_FALSE(balloon->IsVisible()) << player;
    }
    EXPECT_EQ(core->GetChatBalloon(4), nullptr);
}

TEST_F(BjOnlineSeatTest, TheOwnCircleTakesTheBetOnlyWhileTheServerAsksForIt)
{
    Sit();
    service.sent.clear();
    CasinoRoom& room = *CasinoRoom::Current();
    EXPECT_EQ(Table().GetCircle(kOwn)->IsOpen(1), 0) << "no betting yet";

    // The request names seat 0 as well, which shows that being named opens a circle only for the
    // own seat.
    Play(BjPlayRecord::kRequestBet, 0, {0, kOwn});
    EXPECT_EQ(Table().GetCircle(kOwn)->IsOpen(1), 1);
    EXPECT_EQ(Table().GetCircle(0)->IsOpen(1), 0) << "another player's circle";
    Table().GetCircle(kOwn)->PlaceBet(1, MakeMoney(room.GetMinimumBet(), 0), 0, 1);
    const int32_t minimum = room.GetMinimumBet();
    EXPECT_EQ(SentPlays(),
              (std::vector<std::pair<uint32_t, int32_t>>{{BjPlayRecord::kBet, minimum}}));
    EXPECT_EQ(Table().GetCircle(kOwn)->IsOpen(1), 0) << "the bet is in";
    // The same bet again, with no new request from the server, must leave the sent list empty.
    Table().GetCircle(kOwn)->PlaceBet(1, MakeMoney(minimum, 0), 0, 1);
    EXPECT_TRUE(SentPlays().empty()) << "sent once";
}

TEST_F(BjOnlineSeatTest, AChosenActionIsSentOnlyOnTheOwnTurn)
{
    Sit();
    // A ten and a six against a ten, so the hand is 16 and can still draw.
    OwnTurnWith(Card(9), Card(5), Card(9, 1));
    ASSERT_EQ(Table().GetCurrentGambler(), &Seat(kOwn));
    EXPECT_TRUE(SentPlays().empty()) << "the human decides";
    Table().ChooseAction(BlackjackORVO::kHitAction);
    EXPECT_EQ(SentPlays(), (std::vector<std::pair<uint32_t, int32_t>>{{BjPlayRecord::kAction, 1}}));
    Table().ChooseAction(BlackjackORVO::kStandAction);
    EXPECT_TRUE(SentPlays().empty()) << "one choice a request";
}

TEST_F(BjOnlineSeatTest, ThePreferencesReachTheServerThroughTheTablesAdapter)
{
    Sit();
    service.sent.clear();
    // The calls go through the base type, so they reach the server only if the blackjack adapter
    // supplies the sending.
    GameORVO* base = core->GetAdapter();
    base->SendChangeGender();
    base->SendPartialBank();
    const auto plays = SentPlays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].first, BjPlayRecord::kChangeGender);
    EXPECT_EQ(plays[1], (std::pair<uint32_t, int32_t>{BjPlayRecord::kPartialBank, 1000}));
}

TEST_F(BjOnlineSeatTest, TheBotBetsTheMinimumDeclinesInsuranceAndPlaysTheAdvice)
{
    Sit(true);
    service.sent.clear();
    Play(BjPlayRecord::kRequestBet, 0, {kOwn});
    const int32_t minimum = CasinoRoom::Current()->GetMinimumBet();
    EXPECT_EQ(SentPlays(),
              (std::vector<std::pair<uint32_t, int32_t>>{{BjPlayRecord::kBet, minimum}}));
    // A hard 18 against an ace, the up card for which insurance is offered.
    Deal(Card(9), Card(7), Card(0, 1));
    service.sent.clear();
    // Reset after the deal so that only a box raised by the insurance request counts. The handler
    // would answer yes, while the bot must decline by itself.
    boxesShown = 0;
    Play(BjPlayRecord::kRequestInsurance, 0, {kOwn});
    EXPECT_EQ(boxesShown, 0) << "nobody is asked";
    EXPECT_EQ(SentPlays(),
              (std::vector<std::pair<uint32_t, int32_t>>{{BjPlayRecord::kInsurance, 0}}));

    struct Case
    {
        uint8_t first, second, dealerUp;
        int32_t action;
    };
    // Hard 18 stands against a 7; hard 8 draws against a ten.
    constexpr Case kCases[] = {
        {Card(9), Card(7), Card(6, 1), BlackjackORVO::kStandAction},
        {Card(4), Card(2), Card(9, 1), BlackjackORVO::kHitAction},
    };
    for (const Case& c : kCases)
    {
        OwnTurnWith(c.first, c.second, c.dealerUp);
        EXPECT_EQ(SentPlays(),
                  (std::vector<std::pair<uint32_t, int32_t>>{{BjPlayRecord::kAction, c.action}}))
            << int{c.first} << " " << int{c.second} << " against " << int{c.dealerUp};
    }
}
} // namespace
