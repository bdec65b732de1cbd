/*
 * Feeds server messages to an adapter without a table and checks the two things it leaves behind:
 * the table state it keeps, read through GetState, and the records it sends, caught by the fake
 * session. A typical test builds a state with Dealt, sends it whole, then sends play messages and
 * compares banks, hands, results and the shoe index. Requests ask a seat to bet, insure or act,
 * while bets, insurance and actions come back as echoes, and it is the echo that moves money and
 * cards in the record. Message boxes are caught too and answered with yes.
 */
#include "games/blackjack/BlackjackORVO.h"

#include "casino/online/NetworkLibrary.h"
#include "casino/online/ORVO.h"
#include "engine/kel/kelGame.h"
#include "engine/platform/SystemMessageBox.h"
#include "tests/casino/online/FakeSessionTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The adapter's bookkeeping of the server's records, with no table in the room: what it keeps
// and what it sends back.
namespace
{
constexpr uint8_t Card(int32_t rankLessOne, int32_t suit = 0)
{
    // The suit is stored plus one so that no card is 0, which stands for an empty place in hands
    // and shoe.
    return static_cast<uint8_t>((suit + 1) << 4 | rankLessOne);
}
constexpr uint8_t kAce = Card(0);
constexpr uint8_t kTwo = Card(1);
constexpr uint8_t kFive = Card(4);
constexpr uint8_t kSix = Card(5);
constexpr uint8_t kEight = Card(7);
constexpr uint8_t kTen = Card(9);
constexpr uint8_t kKing = Card(12);
// The seat of the player at this machine. It is not 0, so code that confuses the own seat with the
// first seat fails.
constexpr int32_t kOwn = 1;

BjSeatRecord Seated(int32_t seat, int32_t bank, int32_t bet = 0)
{
    BjSeatRecord record;
    record.seat = static_cast<uint8_t>(seat);
    record.present = 1;
    record.version = 1;
    record.bank = bank;
    record.cents = 0;
    record.bet = bet;
    return record;
}

std::vector<uint8_t> Play(uint32_t subKind, int32_t value, std::initializer_list<int32_t> seats)
{
    BjPlayRecord play;
    play.subKind = subKind;
    play.value = value;
    // Only the listed seats get a flag; an empty list makes a message that names nobody, as the
    // dealer's turn and the close of betting do.
    for (int32_t seat : seats)
        play.named[seat] = 1;
    const auto bytes = play.Bytes();
    return {bytes.begin(), bytes.end()};
}

class BlackjackORVOTest : public test_support::FakeSessionTest
{
protected:
    void SetUp() override
    {
        FakeSessionTest::SetUp();
        // Insurance is offered in a message box, so this answer makes the player accept each
        // offer.
        boxAnswer = IDYES;
        service.ownPlayer = kOwn;
        service.names = {"Ann", "Bob"};
        service.game = "Blackjack $100";
        core = std::make_unique<ORVO>("DravoCasino", " -startNetGame");
        // The core takes ownership, so the plain pointer is kept for the tests and is good only
        // until the core lets the adapter go.
        auto made = std::make_unique<BlackjackORVO>(core.get());
        adapter = made.get();
        core->SetGameInterface(std::move(made));
        core->ReadPlayers();
        adapter->ResetTableState();
        // Whatever was sent or shown while setting up is dropped, so that tests can count from
        // zero.
        service.sent.clear();
        boxes.clear();
    }

    void TearDown() override
    {
        core.reset();
        // This is a global set by the test of a newer peer; left at 1 it would carry over into
        // later tests.
        OutOfDateVersion = 0;
        FakeSessionTest::TearDown();
    }

    void Server(uint8_t kind, std::span<const uint8_t> data)
    {
        adapter->HandleServerMessage(kServerSlot, kind, data);
    }
    void Server(uint32_t subKind, int32_t value, std::initializer_list<int32_t> seats)
    {
        Server(BlackjackORVO::kPlayMessage, Play(subKind, value, seats));
    }
    void SendState(const BjTableState& state) { Server(BlackjackORVO::kState, state.Bytes()); }

    // A table in its action phase with the own seat and seat 3 dealt.
    BjTableState Dealt(std::array<uint8_t, 2> own, std::array<uint8_t, 2> dealer)
    {
        BjTableState state;
        state.tableCode = 51;
        state.phase = BjTableState::kActions;
        // Only the own seat is filled in, with a bank of 1000 and a bet of 10. A test that wants
        // another player adds the seat itself.
        state.seats[kOwn] = Seated(kOwn, 1000, 10);
        state.seats[kOwn].hands[0] = {own[0], own[1]};
        state.dealer = {dealer[0], dealer[1]};
        // Place i holds rank i % 13, so a card can be told from its index: place 1 is a two, place
        // 9 a ten, place 200 a six (200 - 195 = 5, plus one).
        for (size_t i = 0; i < state.shoe.size(); ++i)
            state.shoe[i] = Card(static_cast<int32_t>(i % 13), static_cast<int32_t>(i / 13 % 4));
        return state;
    }

    // The play records sent, as sub-kind and value.
    std::vector<std::pair<int32_t, int32_t>> PlaysSent() const
    {
        std::vector<std::pair<int32_t, int32_t>> plays;
        for (const auto& record : service.sent)
            if (record.size() == 5 + BjPlayRecord::kSize && record[4] == BlackjackORVO::kPlay)
            {
                const auto play = BjPlayRecord::Read(std::span(record).subspan(5));
                plays.emplace_back(play->subKind, play->value);
            }
        return plays;
    }

    const BjSeatRecord& Own() const { return adapter->GetState().seats[kOwn]; }

    std::unique_ptr<ORVO> core;
    BlackjackORVO* adapter = nullptr;
};

TEST_F(BlackjackORVOTest, TheTableCodeAndTheSeatRecordGoOutAsTheServerExpects)
{
    // The code comes from the game name that the fixture gives the session.
    EXPECT_EQ(adapter->GetTableCode(), 51);
    adapter->SendSeatRecord();
    ASSERT_EQ(service.sent.size(), 1u);
    const auto& record = service.sent[0];
    EXPECT_EQ(record[3], 51) << "table code";
    EXPECT_EQ(record[4], BlackjackORVO::kSeatRecord);
    ASSERT_EQ(record.size(), 5 + BjSeatRecord::kSize);
    const auto sent = BjSeatRecord::Read(std::span(record).subspan(5));
    EXPECT_EQ(sent->seat, kOwn);
    EXPECT_EQ(sent->version, BjSeatRecord::kVersion);
    EXPECT_EQ(sent->serverFlag, 0);
    adapter->PlayerRemoved(3);
    EXPECT_EQ(service.sent.back()[4], BlackjackORVO::kRemoved);
    // The number of the removed seat is at offset 4 of the data, where a seat record keeps its
    // seat.
    EXPECT_EQ(service.sent.back()[5 + 4], 3);
    // The table has four seats: an own number beyond them sends no record of a seat.
    service.ownPlayer = 4;
    // The core has to read the players again before the changed own number counts.
    core->ReadPlayers();
    service.sent.clear();
    adapter->SendSeatRecord();
    EXPECT_TRUE(service.sent.empty());
}

TEST_F(BlackjackORVOTest, AStateMarkedForAnotherSeatChangesOnlyThatSeat)
{
    BjTableState whole = Dealt({kTen, kEight}, {kTen, kSix});
    whole.seats[3] = Seated(3, 700);
    SendState(whole);
    EXPECT_EQ(adapter->GetState().seats[3].bank, 700);
    EXPECT_EQ(Own().hands[0][0], kTen);

    BjTableState update;
    // The own seat is changed as well but left unmarked, so the update can show that unmarked
    // seats are passed over.
    update.seats[3] = Seated(3, 650);
    update.seats[3].mark = 1;
    update.seats[kOwn] = Seated(kOwn, 1);
    SendState(update);
    EXPECT_EQ(adapter->GetState().seats[3].bank, 650);
    EXPECT_EQ(Own().bank, 1000) << "only the marked seat changes";
    EXPECT_EQ(adapter->GetState().dealer[0], kTen);

    // With the mark moved to the own seat, the same state replaces everything: the bank becomes 1
    // and the dealer's cards, empty in this state, are gone.
    update.seats[3].mark = 0;
    update.seats[kOwn].mark = 1;
    SendState(update);
    EXPECT_EQ(Own().bank, 1) << "the own seat marked: the whole table";
    EXPECT_EQ(adapter->GetState().dealer[0], 0);
}

TEST_F(BlackjackORVOTest, InsuranceIsOfferedOnlyWhenTheRecordsBankCoversHalfTheBet)
{
    struct Case
    {
        int32_t bank;
        uint8_t cents;
        int32_t bet;
        bool asked;
    };
    // Half of 25 is 12.50, so 12.50 is enough and 12.49 is one cent short; half of 24 is 12.00, so
    // 11.99 is short as well. The last case is the pair that stands for no usable bank.
    const Case cases[] = {{12, 50, 25, true},
                          {12, 49, 25, false},
                          {12, 0, 24, true},
                          {11, 99, 24, false},
                          {-1, 255, 2, false}};
    for (const Case& c : cases)
    {
        BjTableState state = Dealt({kTen, kEight}, {kTen, kAce});
        state.seats[kOwn].bank = c.bank;
        state.seats[kOwn].cents = c.cents;
        state.seats[kOwn].bet = c.bet;
        SendState(state);
        boxes.clear();
        service.sent.clear();
        Server(BjPlayRecord::kRequestInsurance, 0, {kOwn});
        EXPECT_EQ(boxes.size(), c.asked ? 1u : 0u) << c.bank << "." << int{c.cents};
        // The server gets an answer in either case: a player who cannot pay is not asked, but a 0
        // is sent for him and the seat still counts as having answered.
        EXPECT_EQ(PlaysSent(), (std::vector<std::pair<int32_t, int32_t>>{
                                   {BjPlayRecord::kInsurance, c.asked ? 1 : 0}}));
        EXPECT_EQ(Own().insurance, c.asked ? 1 : 0);
        EXPECT_EQ(Own().didIt, 1);
    }
}

TEST_F(BlackjackORVOTest, AnInsuranceEchoTakesHalfAnOddBetToTheCent)
{
    BjTableState state = Dealt({kTen, kEight}, {kTen, kAce});
    state.seats[kOwn].bank = 100;
    state.seats[kOwn].bet = 25;
    SendState(state);
    Server(BjPlayRecord::kInsurance, 1, {kOwn});
    // 100.00 less 12.50 leaves 87.50, so the half dollar has to be borrowed from the dollars.
    EXPECT_EQ(Own().bank, 87);
    EXPECT_EQ(Own().cents, 50);
    service.sent.clear();
    Server(BjPlayRecord::kInsurance, 1, {});
    // An echo that names nobody changes no seat, but the adapter still replies so that the server
    // hears from it.
    ASSERT_EQ(service.sent.size(), 1u);
    EXPECT_EQ(service.sent[0][4], BlackjackORVO::kNothingToSay) << "naming no seat";
}

TEST_F(BlackjackORVOTest, ANaturalAnswersTheActionRequestWithoutAnAction)
{
    SendState(Dealt({kAce, kKing}, {kTen, kSix}));
    Server(BjPlayRecord::kRequestAction, 0, {kOwn});
    // An ace and a king leave nothing to decide, so -1 goes out at once as the action. Twenty
    // sends nothing, as the choice is then the player's.
    EXPECT_EQ(PlaysSent(), (std::vector<std::pair<int32_t, int32_t>>{{BjPlayRecord::kAction, -1}}));
    EXPECT_EQ(Own().didIt, 1);
    service.sent.clear();
    SendState(Dealt({kTen, kKing}, {kTen, kSix}));
    Server(BjPlayRecord::kRequestAction, 0, {kOwn});
    EXPECT_TRUE(PlaysSent().empty()) << "twenty is played by the player";
}

TEST_F(BlackjackORVOTest, TheOpeningDealTakesTheShoeInPassesAndItsIndexWraps)
{
    BjTableState state = Dealt({0, 0}, {0, 0});
    state.phase = BjTableState::kBetting;
    // The index is one byte although the shoe holds more than 256 cards. Starting at 254, the six
    // cards come from 254, 255, 0, 1, 2 and 3, which leaves the index at 4.
    state.shoeIndex = 254;
    state.seats[3] = Seated(3, 100);
    SendState(state);
    Server(BjPlayRecord::kRequestDeal, 0, {kOwn, 3});
    const BjTableState& dealt = adapter->GetState();
    EXPECT_EQ(dealt.phase, BjTableState::kDealing);
    // Each pass gives one card to every named seat in order and then one to the dealer, so a
    // seat's two cards do not lie side by side in the shoe.
    EXPECT_EQ(dealt.seats[kOwn].hands[0][0], state.shoe[254]);
    EXPECT_EQ(dealt.seats[3].hands[0][0], state.shoe[255]);
    EXPECT_EQ(dealt.dealer[0], state.shoe[0]) << "index 255 goes on at 0";
    EXPECT_EQ(dealt.seats[kOwn].hands[0][1], state.shoe[1]);
    EXPECT_EQ(dealt.seats[3].hands[0][1], state.shoe[2]);
    EXPECT_EQ(dealt.dealer[1], state.shoe[3]);
    EXPECT_EQ(dealt.shoeIndex, 4);
    EXPECT_EQ(dealt.seats[0].hands[0][0], 0) << "an empty seat gets nothing";
}

TEST_F(BlackjackORVOTest, ASplitPlaysTheNewHandFirstAndStandingDealsTheHandBelow)
{
    BjTableState state = Dealt({kEight, Card(7, 1)}, {kTen, kSix});
    state.shoeIndex = 1; // a two, then a three, ...
    SendState(state);
    Server(BjPlayRecord::kAction, BlackjackORVO::kSplitAction, {kOwn});
    // The second hand needs its own stake of 10, taken from the bank of 1000.
    EXPECT_EQ(Own().bank, 990);
    EXPECT_EQ(Own().currentHand, 1);
    // The second eight moves up to hand 1 and draws the two. Hand 0 keeps its first eight and
    // waits for a second card until its turn comes.
    EXPECT_EQ(Own().hands[1][0], Card(7, 1));
    EXPECT_EQ(Own().hands[1][1], state.shoe[1]) << "the new hand's second card";
    EXPECT_EQ(Own().hands[0][1], 0);
    // Play runs downwards from the highest hand, so standing on hand 1 makes hand 0 current and
    // deals it the three.
    Server(BjPlayRecord::kAction, BlackjackORVO::kStandAction, {kOwn});
    EXPECT_EQ(Own().result[1], BjSeatRecord::kFinished);
    EXPECT_EQ(Own().currentHand, 0);
    EXPECT_EQ(Own().hands[0][1], state.shoe[2]) << "standing dealt the hand below its second";
    Server(BjPlayRecord::kAction, BlackjackORVO::kHitAction, {kOwn});
    Server(BjPlayRecord::kAction, BlackjackORVO::kHitAction, {kOwn});
    EXPECT_EQ(Own().hands[0][3], state.shoe[4]);
    // The eight, the three dealt on standing and the two hits make 20. The next card is a six, so
    // the third hit gives 26 and busts.
    EXPECT_EQ(BjWireBytes::Total(Own().hands[0]), 8 + 3 + 4 + 5);
    Server(BjPlayRecord::kAction, BlackjackORVO::kHitAction, {kOwn});
    EXPECT_EQ(Own().result[0], BjSeatRecord::kBust);
    EXPECT_EQ(Own().currentHand, BjSeatRecord::kNoHand);
    // With no current hand a late hit must not touch the shoe. A card taken here would put later
    // draws one place off from the server's.
    const BjTableState before = adapter->GetState();
    Server(BjPlayRecord::kAction, BlackjackORVO::kHitAction, {kOwn});
    EXPECT_EQ(adapter->GetState().shoeIndex, before.shoeIndex) << "no hand left to take a card";
}

TEST_F(BlackjackORVOTest, ADoubleTakesOneCardAndFinishesTheHand)
{
    BjTableState state = Dealt({kFive, kSix}, {kTen, kSix});
    state.shoeIndex = 9; // a ten
    SendState(state);
    Server(BjPlayRecord::kAction, BlackjackORVO::kDoubleAction, {kOwn});
    // The bet is doubled by taking another 10 from the bank. Five, six and the ten make 21, but
    // the hand would be finished with any card, since a double allows just one.
    EXPECT_EQ(Own().bank, 990);
    EXPECT_EQ(Own().doubled[0], 1);
    EXPECT_EQ(Own().hands[0][2], state.shoe[9]);
    EXPECT_EQ(Own().result[0], BjSeatRecord::kFinished);
    EXPECT_EQ(Own().currentHand, BjSeatRecord::kNoHand);
}

TEST_F(BlackjackORVOTest, TheDealerDrawsToSeventeenAndStandsOnEverySeventeen)
{
    struct Case
    {
        std::array<uint8_t, 2> dealer;
        uint8_t shoeIndex;
        int32_t drawn;
    };
    // The shoe from index 1: 2, 3, 4, ...; index 0 of a fresh table is an ace.
    const Case cases[] = {
        {{kAce, kSix}, 1, 0}, {{kTen, kSix}, 1, 1}, {{kTen, kTwo}, 1, 2}, {{kTen, kTwo}, 200, 1}};
    for (const Case& c : cases)
    {
        BjTableState state = Dealt({kTen, kEight}, c.dealer);
        state.shoeIndex = c.shoeIndex;
        SendState(state);
        // A value of 1 with no seat named tells the adapter that the players are done and the
        // dealer's turn has come.
        Server(BjPlayRecord::kRequestAction, 1, {});
        const BjTableState& after = adapter->GetState();
        EXPECT_EQ(after.FirstFreeDealerCard(), 2 + c.drawn) << int{c.shoeIndex};
        EXPECT_GE(BjWireBytes::Total(after.dealer), 17);
    }
    BjTableState state = Dealt({kTen, kEight}, {kTen, kTwo});
    state.shoeIndex = 40;
    // Twelve would normally draw, so only the empty place can stop the dealer; without that stop
    // he would go on through the shoe.
    state.shoe[40] = 0;
    SendState(state);
    Server(BjPlayRecord::kRequestAction, 1, {});
    EXPECT_EQ(adapter->GetState().FirstFreeDealerCard(), 2) << "a 0 byte ends the drawing";
    state = Dealt({kTen, kEight}, {kTen, kTwo});
    // The own hand is the only one in play, so its bust leaves the dealer nothing to draw for and
    // he stays on twelve.
    state.seats[kOwn].result[0] = BjSeatRecord::kBust;
    SendState(state);
    Server(BjPlayRecord::kRequestAction, 1, {});
    EXPECT_EQ(adapter->GetState().FirstFreeDealerCard(), 2) << "nobody left to beat";
}

TEST_F(BlackjackORVOTest, BetsAreEchoedIntoTheRecordAndTheOwnBankIsSaved)
{
    BjTableState state = Dealt({0, 0}, {0, 0});
    state.phase = BjTableState::kNoPhase;
    state.seats[kOwn].bank = 1234;
    SendState(state);
    Server(BjPlayRecord::kRequestBet, 0, {kOwn});
    EXPECT_EQ(Own().doIt, 1);
    // The bank must fall by 100 exactly once. If both sending the bet and its echo took the money,
    // 1034 would be left instead of 1134.
    adapter->SendBet(100);
    EXPECT_EQ(PlaysSent().back(), std::make_pair(int32_t{BjPlayRecord::kBet}, 100));
    Server(BjPlayRecord::kBet, 100, {kOwn});
    EXPECT_EQ(Own().bank, 1134);
    service.sent.clear();
    // A bet request with value 1 and no names closes the betting. A seat that has already bet must
    // not send a second one.
    Server(BjPlayRecord::kRequestBet, 1, {});
    EXPECT_TRUE(PlaysSent().empty()) << "betting closed after this seat bet";
    // Taking away -5 without a check would add 5 to the bank.
    Server(BjPlayRecord::kBet, -5, {kOwn});
    EXPECT_EQ(Own().bank, 1134) << "a negative bet moves no money";
}

TEST_F(BlackjackORVOTest, ANewerPeerClosesTheGameOnceItsRecordHasBeenHandled)
{
    BjSeatRecord peer = Seated(0, 50);
    peer.version = BjSeatRecord::kOutOfDateVersion;
    // From here on the adapter may be gone: handling this one message makes the core drop it, so
    // the test asks the core and Current() and leaves the fixture's pointer alone.
    const auto bytes = peer.Bytes();
    Server(BlackjackORVO::kPlayer, bytes);
    EXPECT_EQ(OutOfDateVersion, 1);
    EXPECT_EQ(core->GetAdapter(), nullptr);
    EXPECT_EQ(BlackjackORVO::Current(), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Your copy of Dravo Internet Casino has an out-of-date version number.  "
                        "Please update or reinstall.");
}

TEST_F(BlackjackORVOTest, RecordsOfTheWrongSizeOrSeatAreDropped)
{
    SendState(Dealt({kTen, kEight}, {kTen, kSix}));
    const BjTableState before = adapter->GetState();
    std::vector<uint8_t> seat(BjSeatRecord::kSize, 0);
    // Each record has a single fault. This one has the right size but a seat beyond the table; the
    // next has a good seat and one byte too many.
    seat[4] = 7;
    Server(BlackjackORVO::kPlayer, seat);
    seat.push_back(0);
    seat[4] = kOwn;
    Server(BlackjackORVO::kPlayer, seat);
    // The state and the play record are each one byte short, and otherwise fit to be read.
    std::vector<uint8_t> state(BjTableState::kSize - 1, 0);
    Server(BlackjackORVO::kState, state);
    std::vector<uint8_t> play = Play(BjPlayRecord::kResetRound, 0, {});
    play.pop_back();
    Server(BlackjackORVO::kPlayMessage, play);
    // Comparing all the bytes catches even a partly applied record.
    EXPECT_EQ(adapter->GetState().Bytes(), before.Bytes());
}
} // namespace
