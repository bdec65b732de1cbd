/*
 * Feeds the pai gow online adapter the byte messages a server would send and checks the seats,
 * cards, bank and table that result. Kind 80 carries a table state, 81 a play message and 82 one
 * seat's record. The first fixture reads the results from the adapter itself; the later ones put a
 * table or a real room behind it, so that a message also moves bets, cards, markers and the round
 * script. The byte builders share one layout: a state holds four seat records of 52 bytes from
 * byte 72, and a play message has its payload from byte 16.
 */
#include "games/paigow/PaigowORVO.h"

#include "casino/bank/CasinoBet.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Plaque.h"
#include "casino/online/ORVO.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "games/paigow/DealPaigowScriptORVO.h"
#include "games/paigow/PaigowBetArea.h"
#include "games/paigow/PaigowCard.h"
#include "games/paigow/PaigowCode.h"
#include "games/paigow/PaigowDoneDialog.h"
#include "games/paigow/PaigowDonePlaying.h"
#include "games/paigow/PaigowHand.h"
#include "games/paigow/PaigowPlayer.h"
#include "games/paigow/PaigowRoom.h"
#include "tests/casino/online/OnlineTableFixture.h"
#include "tests/games/paigow/PaigowTableFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace
{
// The i-th card of the pack in suit order: 35 distinct codes.
uint8_t CardAt(int32_t i)
{
    // The suit goes in the high four bits and the rank index in the low four: i = 14 gives 0x11, i
    // = 34 gives 0x28. Codes up to 34 stay positive when cast to int8_t, so none of them can be
    // mistaken for the -1 of an empty card. CardAt(0) is code 0, a real card, so a zeroed byte
    // does not mean "no card".
    return static_cast<uint8_t>(((i / 13) << 4) | (i % 13));
}

// Drives the adapter with no room behind it, so the tests look at the seats, cards and state it
// keeps and at what it sends back.
class PaigowOnlineTest : public test_support::OnlineTableTest<PaigowORVO>
{
protected:
    // The local player's record for seat 1 arrives before the test body runs, with a bank of 5000.
    // The bet test counts down from that figure, and the state test relies on seat 1 being the own
    // seat.
    void SetUp() override
    {
        OnlineTableTest::SetUp();
        PaigowSeatRecord own;
        own.seat = 1;
        own.occupied = 1;
        own.version = 1;
        own.bank = 5000;
        Server(kPlayerKind, own.Write());
    }

    // Builds a play message: kind in bytes 0 to 3, value in 4 to 7, second in 8 to 11, one flag
    // per player seat in 12 to 15, then the payload. The payload has to fit in kPlaySize - 16
    // bytes, since the copy does not check its length.
    void Message(uint32_t kind, int32_t value, int32_t second, std::array<uint8_t, 4> flags,
                 const std::vector<uint8_t>& rest = {})
    {
        std::vector<uint8_t> bytes(PaigowORVO::kPlaySize);
        for (int32_t shift = 0; shift < 4; ++shift)
        {
            bytes[shift] = static_cast<uint8_t>(kind >> (8 * shift));
            // Numbers go low byte first, so 200 becomes C8 00 00 00. The cast to unsigned comes
            // before the shift so that a negative value is split by its bit pattern.
            bytes[4 + shift] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * shift));
            bytes[8 + shift] = static_cast<uint8_t>(static_cast<uint32_t>(second) >> (8 * shift));
        }
        std::copy(flags.begin(), flags.end(), bytes.begin() + 12);
        std::copy(rest.begin(), rest.end(), bytes.begin() + 16);
        Server(kPlayKind, bytes);
    }

    // A set drops order and repeats: seven empty cards become the single element -1. Tests that
    // care how many places are empty count the -1 entries in the array instead.
    static std::set<int8_t> Held(const std::array<int8_t, 7>& cards)
    {
        return {cards.begin(), cards.end()};
    }

    static constexpr uint8_t kPlayKind = 81;
    static constexpr uint8_t kPlayerKind = 82;
};

TEST_F(PaigowOnlineTest, TheTableCodeNeedsPaiGowInTheOptionAndTheLastStakesMatchWins)
{
    // "$2500" also contains "$25", so stopping at the first match would give 80 where 83 is
    // expected. The craps row has a stake from the list but the wrong game, which must give -1.
    const std::pair<const char*, int16_t> cases[] = {
        {"Pai Gow $25", 80},   {"Pai Gow $100", 81},   {"Pai Gow $500", 82},
        {"Pai Gow $2500", 83}, {"Pai Gow $2,500", 83}, {"Craps $100", -1},
    };
    for (const auto& [option, code] : cases)
    {
        service.game = option;
        adapter->SetUpTable();
        EXPECT_EQ(adapter->GetTableCode(), code) << option;
    }
}

TEST_F(PaigowOnlineTest, TheDealStartsAtTheFirstPlaceAndSkipsCardsThatAreNoneOrDealtTwice)
{
    // Thirty-five codes are five places of seven cards, laid out in dealing order and not by seat
    // number.
    std::vector<uint8_t> codes(35);
    for (int32_t i = 0; i < 35; ++i)
        codes[i] = CardAt(i);
    Message(PaigowORVO::kDeal, 3, 0, {1, 1, 1, 1}, codes);
    // With place 3 first, codes 0 to 6 go to place 3, 7 to 13 to place 4, 14 to 20 to place 0, 21
    // to 27 to place 1 and 28 to 34 to place 2.
    const std::array<int32_t, 5> firstCardOf = {14, 21, 28, 0, 7};
    for (int32_t place = 0; place < 5; ++place)
    {
        std::set<int8_t> expected;
        for (int32_t i = 0; i < 7; ++i)
            expected.insert(static_cast<int8_t>(CardAt(firstCardOf[place] + i)));
        EXPECT_EQ(Held(adapter->Cards(place)), expected) << place;
        const auto& cards = adapter->Cards(place);
        // The adapter keeps a hand from high to low by card value, not in the order dealt. The
        // strict comparison lets cards of equal value stand in either order.
        EXPECT_TRUE(std::is_sorted(cards.begin(), cards.end(),
                                   [](int8_t a, int8_t b)
                                   { return PaigowCodeValue(a) > PaigowCodeValue(b); }));
    }
    // The next deal starts at place 0, so indexes 7 to 13 are place 1's. Index 8 now repeats a
    // card already dealt to place 0, and index 9 holds a code that is no card; both places in the
    // hand must end as -1.
    codes[8] = codes[1];
    codes[9] = 0x4F;
    Message(PaigowORVO::kDeal, 0, 0, {1, 1, 1, 1}, codes);
    EXPECT_EQ(std::count(adapter->Cards(1).begin(), adapter->Cards(1).end(), -1), 2);
    // No such place: no deal.
    Message(PaigowORVO::kDeal, 5, 0, {1, 1, 1, 1}, codes);
    EXPECT_EQ(std::count(adapter->Cards(1).begin(), adapter->Cards(1).end(), -1), 2);
}

TEST_F(PaigowOnlineTest, BetsLowerTheBankAndOnlyTheSeatsOwnCardsMakeItsLowHand)
{
    // The flag picks seat 1, so its bank goes from 5000 to 4800. The core's own bank has to
    // follow, because seat 1 is the local player's.
    Message(PaigowORVO::kBet, 200, 0, {0, 1, 0, 0});
    EXPECT_EQ(adapter->Seat(1).bank, 4800);
    EXPECT_EQ(core->GetBank(), 4800);
    // The same bet with no seat flagged. After both bets exactly one message has gone out to the
    // server.
    Message(PaigowORVO::kBet, 200, 0, {});
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].first, 65);

    std::vector<uint8_t> codes(35);
    for (int32_t i = 0; i < 35; ++i)
        codes[i] = CardAt(i);
    // Dealing from place 1 gives it codes 0 to 6 and place 2 codes 7 to 13, which makes card 7
    // another seat's below.
    Message(PaigowORVO::kDeal, 1, 0, {0, 1, 0, 0}, codes);
    const int8_t mine = static_cast<int8_t>(CardAt(0));
    const int8_t also = static_cast<int8_t>(CardAt(1));
    const int8_t theirs = static_cast<int8_t>(CardAt(7));
    // Two choices that must be refused: one card from another seat's hand, and the same card
    // twice. The low hand stays at -1 after both, so the accepted choice that follows starts from
    // an empty one.
    for (const auto& [first, second] : {std::pair{mine, theirs}, {mine, mine}})
    {
        Message(PaigowORVO::kHand, first, second, {0, 1, 0, 0});
        EXPECT_EQ(adapter->Seat(1).lowHand[0], -1);
    }
    Message(PaigowORVO::kHand, also, mine, {0, 1, 0, 0});
    EXPECT_EQ(adapter->Seat(1).lowHand, (std::array<int8_t, 2>{also, mine}));
}

// A state flagging another seat's update changes that seat alone; one flagging the own seat, or
// none, is the whole table.
TEST_F(PaigowOnlineTest, AStateAboutAnotherSeatChangesThatSeatAloneAndTheOwnIsAppliedWhole)
{
    // Builds a whole state in which seats 1 and 2 are occupied and the dealer holds cards 0 to 6.
    // The argument is the seat whose record carries the update flag; -1 matches no seat and leaves
    // all four unflagged.
    const auto state = [](int32_t updated)
    {
        std::vector<uint8_t> bytes(PaigowORVO::kStateSize, 0);
        // Byte 6 is the current seat; 0xFF names none of the table's places.
        bytes[5] = PaigowORVO::kSettingHands;
        bytes[6] = 0xFF;
        for (int32_t card = 0; card < 7; ++card)
            bytes[7 + card] = CardAt(card);
        bytes[14] = bytes[15] = 0xFF;
        for (int32_t seat = 0; seat < 4; ++seat)
        {
            PaigowSeatRecord record;
            record.seat = static_cast<uint8_t>(seat);
            record.update = seat == updated;
            record.occupied = seat == 1 || seat == 2;
            record.version = 1;
            record.bank = seat == 1 ? 5000 : 700;
            record.name[0] = static_cast<char>('A' + seat);
            const std::vector<uint8_t> written = record.Write();
            std::copy(written.begin(), written.end(), bytes.begin() + 72 + seat * 52);
        }
        return bytes;
    };
    struct Case
    {
        int32_t updated;
        bool whole;
    };
    // Seat 2 is someone else's, so that state may touch seat 2 alone; seat 1 is the own seat, and
    // -1 flags nobody, so both of those apply to the whole table.
    for (const Case c : {Case{2, false}, Case{1, true}, Case{-1, true}})
    {
        Server(80, state(c.updated));
        EXPECT_EQ(adapter->Seat(2).bank, 700) << c.updated;
        EXPECT_EQ(adapter->Seat(2).name[0], 'C') << c.updated;
        // The table's state and the dealer's cards lie outside seat 2's record, so they show
        // whether the rest of the message was applied. Seat 2's bank and name are expected in all
        // three cases.
        EXPECT_EQ(adapter->GetState() == PaigowORVO::kSettingHands, c.whole) << c.updated;
        EXPECT_EQ(adapter->Cards(PaigowORVO::kDealer)[0] != PaigowSeatRecord::kNoCard, c.whole)
            << c.updated;
        // A fresh table for the next case.
        TearDown();
        // Set up again after the last case too, so that the TearDown googletest runs by itself
        // finds a live fixture.
        SetUp();
    }
}

// The table has one card of each code: a state or a seat record that gives a card twice, or one
// another place holds, leaves it out where it comes again.
TEST_F(PaigowOnlineTest, ACardGivenTwiceStaysWhereItCameFirst)
{
    // Filling with 0xFF leaves the card bytes empty, where zero would be a real card. The dealer
    // then gets card 4 alone.
    std::vector<uint8_t> state(PaigowORVO::kStateSize, 0xFF);
    state[5] = PaigowORVO::kSettingHands;
    state[7] = CardAt(4);
    for (int32_t seat = 0; seat < 4; ++seat)
    {
        PaigowSeatRecord record;
        record.seat = static_cast<uint8_t>(seat);
        record.occupied = seat == 1;
        record.version = 1;
        record.cards.fill(PaigowSeatRecord::kNoCard);
        // Card 4 is already the dealer's and the second card 5 repeats the first, so seat 1 keeps
        // one card and six empty places.
        if (seat == 1)
            record.cards = {static_cast<int8_t>(CardAt(4)),
                            static_cast<int8_t>(CardAt(5)),
                            static_cast<int8_t>(CardAt(5)),
                            -1,
                            -1,
                            -1,
                            -1};
        const std::vector<uint8_t> written = record.Write();
        std::copy(written.begin(), written.end(), state.begin() + 72 + seat * 52);
    }
    Server(80, state);
    EXPECT_EQ(Held(adapter->Cards(PaigowORVO::kDealer)),
              (std::set<int8_t>{static_cast<int8_t>(CardAt(4)), -1}));
    EXPECT_EQ(Held(adapter->Cards(1)), (std::set<int8_t>{static_cast<int8_t>(CardAt(5)), -1}));
    EXPECT_EQ(std::count(adapter->Cards(1).begin(), adapter->Cards(1).end(), -1), 6);

    // A single seat's record is checked against the cards the table already holds: card 5 is seat
    // 1's and is left out, while card 6 is free and stays.
    PaigowSeatRecord other;
    other.seat = 2;
    other.occupied = 1;
    other.version = 1;
    other.cards = {
        static_cast<int8_t>(CardAt(5)), static_cast<int8_t>(CardAt(6)), -1, -1, -1, -1, -1};
    Server(kPlayerKind, other.Write());
    EXPECT_EQ(Held(adapter->Cards(2)), (std::set<int8_t>{static_cast<int8_t>(CardAt(6)), -1}));
    // A state that updates another seat alone is checked as that seat's record is.
    other.seat = 3;
    other.update = 1;
    // Seat 3 now claims card 5, held by seat 1, and card 4, held by the dealer, so nothing of its
    // hand is left.
    other.cards[1] = static_cast<int8_t>(CardAt(4));
    const std::vector<uint8_t> written = other.Write();
    std::copy(written.begin(), written.end(), state.begin() + 72 + 3 * 52);
    Server(80, state);
    EXPECT_EQ(Held(adapter->Cards(3)), (std::set<int8_t>{-1})) << "both held elsewhere";

    // A newer peer's record stops the seats after it, which must not keep cards the state
    // gives the peer.
    ORVO bare;
    PaigowORVO table(&bare);
    // Clears the update flag of seat 3's record. With it set, the state would change seat 3 alone
    // and the new table would never receive seat 1's card.
    state[72 + 3 * 52] = 0;
    table.HandleServerMessage(0, 80, state);
    ASSERT_EQ(Held(table.Cards(1)), (std::set<int8_t>{static_cast<int8_t>(CardAt(5)), -1}));
    // Seat 0 comes before seat 1 in the state and claims seat 1's card 5. Its version stops the
    // reading there, so seat 1's own record cannot correct the hand; the card must still be taken
    // from seat 1, or two places would hold it.
    PaigowSeatRecord peer;
    peer.seat = 0;
    peer.occupied = 1;
    peer.version = 11;
    peer.cards[0] = static_cast<int8_t>(CardAt(5));
    const std::vector<uint8_t> newer = peer.Write();
    std::copy(newer.begin(), newer.end(), state.begin() + 72);
    table.HandleServerMessage(0, 80, state);
    EXPECT_EQ(OutOfDateVersion, 1);
    EXPECT_EQ(Held(table.Cards(1)), (std::set<int8_t>{-1}));
    OutOfDateVersion = 0;
}

// Version 11 stands against the version 1 that the accepted records carry. The mismatch raises the
// global flag and takes the adapter off the core, so no later message can reach the game.
TEST_F(PaigowOnlineTest, ANewerPeerEndsTheGame)
{
    PaigowSeatRecord peer;
    peer.seat = 2;
    peer.occupied = 1;
    peer.version = 11;
    Server(kPlayerKind, peer.Write());
    EXPECT_EQ(OutOfDateVersion, 1);
    EXPECT_EQ(core->GetAdapter(), nullptr);
}
} // namespace

namespace
{
// Adds nothing to the shared table fixture; the separate class gives these tests a suite name of
// their own, as googletest wants one fixture class per suite.
class PaigowOnlineTableTest : public paigow_table::PaigowTableTest
{
};

// The real room, entered with the adapter in place: the server's messages drive its round.
class PaigowOnlineRoomTest : public table_kit::TableKitTest
{
protected:
    void SetUp() override
    {
        TableKitTest::SetUp();
        // A static switch shared by all tables in the process, so TearDown has to turn it off
        // again for the tests that follow.
        Paigow::SetInstantWaits(true);
        Casino();
        adapter = std::make_unique<PaigowORVO>(&core);
        game->SetTableStakes(100);
        game->next = new PaigowRoom;
        game->RequestRoom(PaigowRoom::kRoomNumber);
        // The room change is only requested above; this frame carries it out, after which
        // ThePaigow points at the new room's table. The fixture borrows that pointer and does not
        // own it.
        RunOneFrame(*game);
        table = ThePaigow;
        ASSERT_NE(table, nullptr);
    }

    void TearDown() override
    {
        // The adapter is shut down while the room and its table still exist, before the base class
        // takes them apart.
        adapter->Shutdown();
        Paigow::SetInstantWaits(false);
        TableKitTest::TearDown();
    }

    void Server(const std::vector<uint8_t>& bytes) { adapter->HandleServerMessage(0, 81, bytes); }
    PaigowPlayer& Seat(int32_t seat) { return *table->GetPlayer(seat); }
    Money Bank(int32_t seat) { return Seat(seat).GetBank()->GetAmount(); }

    // A table state for the adapter: seat 0 (the core's own) occupied with these results.
    static std::vector<uint8_t> Results(int32_t bank, int32_t bet, uint8_t wonLow, uint8_t wonHigh)
    {
        std::vector<uint8_t> state(PaigowORVO::kStateSize, 0);
        // Byte 0 is the play kind when this buffer goes out as kind 81, so the showdown message
        // carries a full table state behind it. The same bytes can also be sent as kind 80.
        state[0] = PaigowORVO::kShowdown;
        state[4] = 81;
        state[5] = PaigowORVO::kResults;
        state[6] = 0xFF;
        // Bytes 7 to 13 are the dealer's cards; 0xFF leaves them empty, where the zeros from the
        // constructor would each mean card 0.
        std::fill(state.begin() + 7, state.begin() + 16, 0xFF);
        for (int32_t seat = 0; seat < 4; ++seat)
        {
            PaigowSeatRecord record;
            record.seat = static_cast<uint8_t>(seat);
            if (seat == 0)
            {
                record.occupied = 1;
                record.version = 1;
                record.bank = bank;
                record.cents = 0;
                record.bet = bet;
                record.wonLow = wonLow;
                record.wonHigh = wonHigh;
            }
            const std::vector<uint8_t> bytes = record.Write();
            // Seat 0's record starts at byte 72 and seat 3's at 228, so the four of them end at
            // byte 280.
            std::copy(bytes.begin(), bytes.end(), state.begin() + 72 + seat * 52);
        }
        return state;
    }

    // Writes just the low byte of the kind and the value and leaves the others zero, so both must
    // lie in 0 to 255. The second number stays 0.
    static std::vector<uint8_t> Play(uint32_t kind, int32_t value, std::array<uint8_t, 4> flags,
                                     const std::vector<uint8_t>& rest = {})
    {
        std::vector<uint8_t> bytes(PaigowORVO::kPlaySize);
        bytes[0] = static_cast<uint8_t>(kind);
        bytes[4] = static_cast<uint8_t>(value);
        std::copy(flags.begin(), flags.end(), bytes.begin() + 12);
        std::copy(rest.begin(), rest.end(), bytes.begin() + 16);
        return bytes;
    }

    // Declared before the adapter, which keeps a pointer to it: members are destroyed in reverse
    // order, so the adapter goes first.
    ORVO core;
    std::unique_ptr<PaigowORVO> adapter;
    Paigow* table = nullptr;
};

// The bank shown afterwards is the server's, whatever the settlement paid at the table.
// A player the server seats shows the server's name on the character and on the plaque, not
// the local player's.
TEST_F(PaigowOnlineRoomTest, AJoiningPlayerShowsTheServersNameOnThePlaque)
{
    PaigowSeatRecord record;
    record.seat = 2;
    record.occupied = 1;
    record.version = 1;
    record.bank = 700;
    std::snprintf(record.name.data(), record.name.size(), "%s", "Quill");
    adapter->HandleServerMessage(0, TableORVO::kPlayerKind, record.Write());
    BoardCharacter& quill = *Seat(2).GetCharacter();
    EXPECT_STREQ(quill.GetName(), "Quill");
    EXPECT_STREQ(quill.GetPlaque()->GetFirstLine()->GetText(), "Quill");
}

TEST_F(PaigowOnlineRoomTest, TheShowdownSettlesEachBetByTheHandsWonAndShowsTheServersBank)
{
    struct Case
    {
        uint8_t wonLow;
        uint8_t wonHigh;
        int32_t result;
    };
    // Winning both hands wins the bet, winning one of the two is a push whichever it is, and
    // winning neither loses.
    const Case cases[] = {
        {1, 1, CasinoBet::kWon},
        {1, 0, CasinoBet::kPush},
        {0, 1, CasinoBet::kPush},
        {0, 0, CasinoBet::kLost},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.wonLow) << int(c.wonHigh));
        // The four showdowns reach the same table one after another, so each must also replace the
        // result the one before it left.
        Server(Results(4321, 100, c.wonLow, c.wonHigh));
        const CasinoBet* bet = table->GetArea(0)->GetBet(0, 0);
        EXPECT_EQ(bet->GetLastResult(), c.result);
        // The same 4321 is expected after a win, a push and a loss, although the bet of 100 is
        // settled differently in each.
        EXPECT_EQ(Bank(0).dollars, 4321);
        EXPECT_EQ(Seat(0).GetHand().GetLowMarker() != nullptr, true);
        EXPECT_EQ(table->GetPhase(), Paigow::kSettlement);
    }
}

// Held either way until the player or the pause lets the next round in.
TEST_F(PaigowOnlineRoomTest, TheRoundsEndWaitsForContinueOrTwoHundredTicks)
{
    for (const int32_t continueButton : {1, 0})
    {
        SCOPED_TRACE(continueButton);
        Server(Results(5000, 100, 1, 1));
        table->SetOption(Paigow::kContinueButton, continueButton);
        // The end of the round closes the table to further messages; both branches below check
        // what opens it again.
        Server(Play(PaigowORVO::kResetRound, 0, {}));
        EXPECT_EQ(table->IsReadyForMessages(), 0);
        const PaigowDoneDialog* dialog = table->GetDoneDialog();
        // The dialog may not have been created, hence the null check; without the button it must
        // be absent or hidden.
        EXPECT_EQ(dialog && dialog->IsShown(), continueButton == 1);
        if (continueButton)
        {
            // Pressing the button opens the table at once, with no frame run in between.
            table->GetDoneDialog()->GetButton()->DoAction(0);
            EXPECT_EQ(table->IsReadyForMessages(), 1);
        }
        else
        {
            const uint32_t start = kelNow();
            // The frame limit turns a table that never becomes ready into a failed check and not
            // an endless loop.
            for (int32_t frame = 0; frame < 2000 && !table->IsReadyForMessages(); ++frame)
                RunOneFrame(*game);
            EXPECT_EQ(table->IsReadyForMessages(), 1);
            // Checks that the pause was really waited out: a table ready before 200 ticks had
            // passed would fail here even though the loop ended.
            EXPECT_GE(kelNow() - start, 200u);
        }
    }
}

// Places 3, 4, 0, 1, 2 in turn, 15 ticks apart; the empty seats' cards are put away.
TEST_F(PaigowOnlineRoomTest, TheDealIsShownPlaceByPlaceAndTheTableWaitsForIt)
{
    std::vector<uint8_t> codes(PaigowORVO::kDealt);
    for (int32_t i = 0; i < PaigowORVO::kDealt; ++i)
        codes[i] = CardAt(i);
    Server(Play(PaigowORVO::kDeal, 3, {1, 0, 0, 0}, codes));
    EXPECT_EQ(table->IsReadyForMessages(), 0);
    // The deal runs as a sub-script of the round script. While it is there the table takes no
    // messages, so a later message cannot overtake cards still being shown.
    ASSERT_NE(dynamic_cast<DealPaigowScriptORVO*>(table->GetRoundScript()->GetScript()), nullptr);
    for (int32_t frame = 0; frame < 200 && !table->IsReadyForMessages(); ++frame)
        RunOneFrame(*game);
    EXPECT_EQ(table->IsReadyForMessages(), 1);
    EXPECT_EQ(table->GetRoundScript()->GetScript(), nullptr);
    EXPECT_EQ(Seat(0).GetHand().Count(), 7);
    EXPECT_EQ(table->GetHand(Paigow::kDealerSeat)->Count(), 7);
    EXPECT_TRUE(Seat(0).GetHand().CardAt(0)->IsVisible());
    // Seat 2 is unoccupied but was dealt to like the others: its first card can still be fetched
    // and is merely hidden.
    EXPECT_FALSE(Seat(2).GetHand().CardAt(0)->IsVisible());
}

// The seat the core calls its own is seat 0 of a core without a session.
TEST_F(PaigowOnlineTableTest, TheOwnRecordFromTheServerTurnsOnTheLowHandCheckAndTheContinueButton)
{
    Sit();
    ORVO core;
    PaigowORVO adapter(&core);
    // Both options start at 0, so a 1 at the end can only come from a record. Seat 2's record
    // comes first to show that another player's leaves the check off.
    table->SetOption(Paigow::kVerifyLowHand, 0);
    table->SetOption(Paigow::kContinueButton, 0);
    PaigowSeatRecord record;
    record.occupied = 1;
    record.version = 1;
    record.seat = 2;
    adapter.HandleServerMessage(0, 82, record.Write());
    EXPECT_EQ(table->GetOption(Paigow::kVerifyLowHand), 0);
    record.seat = 0;
    adapter.HandleServerMessage(0, 82, record.Write());
    EXPECT_EQ(table->GetOption(Paigow::kVerifyLowHand), 1);
    EXPECT_EQ(table->GetOption(Paigow::kContinueButton), 1);
}
} // namespace

namespace
{
TEST_F(PaigowOnlineRoomTest, APartialBankShowsOnTheSeatAndColoursItsPlaque)
{
    Server(Results(5000, 100, 1, 1));
    EXPECT_EQ(adapter->GetSeatPlaqueFlag(Seat(0).GetCharacter()), 0);
    // The value is the new bank and not an amount to take off: seat 0 goes from 5000 to 70.
    Server(Play(PaigowORVO::kPartialBank, 70, {1, 0, 0, 0}));
    EXPECT_EQ(adapter->GetSeatPlaqueFlag(Seat(0).GetCharacter()), 1);
    EXPECT_EQ(adapter->GetSeatPlaqueFlag(Seat(1).GetCharacter()), 0) << "nobody sits there";
    EXPECT_EQ(Bank(0).dollars, 70);
}
} // namespace

namespace
{
// Another player's turn to set a hand shows a human at the table too; its cards stay theirs.
TEST_F(PaigowOnlineRoomTest, OnlyTheLocalPlayersOwnCardsTakeClicks)
{
    std::vector<uint8_t> state = Results(5000, 100, 0, 0);
    // Turns the results state into one where hands are being set. Sent below as kind 80 with no
    // seat flagged, it applies to the whole table.
    state[5] = PaigowORVO::kSettingHands;
    PaigowSeatRecord other;
    other.seat = 2;
    other.occupied = 1;
    other.version = 1;
    other.bank = 900;
    const std::vector<uint8_t> bytes = other.Write();
    // Seat 2's record starts at 72 + 104 = 176 and replaces the empty one written by Results, so
    // two people are now seated.
    std::copy(bytes.begin(), bytes.end(), state.begin() + 72 + 2 * 52);
    for (const int32_t current : {2, 0})
    {
        state[6] = static_cast<uint8_t>(current);
        adapter->HandleServerMessage(0, 80, state);
        EXPECT_EQ(table->GetCurrentSeat(), current);
        // Both seats get their turn, but clicks count for seat 0 alone, the core's own; being the
        // current seat is not enough.
        EXPECT_EQ(table->AcceptsCardsOf(current), current == 0) << current;
    }
}
} // namespace
