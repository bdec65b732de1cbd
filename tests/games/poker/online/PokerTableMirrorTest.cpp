/*
 * Feeds PokerTableMirror the messages a poker server would send, then checks the copy of the table
 * it keeps, the outcome it reports and the answers it builds for the own seat. The fixture leaves
 * two seats anted, and the tests go on from there: a play, seat record or table state is filled
 * in, turned into wire bytes and applied. Money moves when a server message is applied, not when
 * MakeAnte or MakeBet builds an answer, so an answer has to be echoed back before banks and pot
 * change. The last test runs that loop over a whole hand.
 */
#include "games/poker/online/PokerTableMirror.h"

#include "tests/games/poker/online/PokerWireBytes.h"

#include <array>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{
using poker_online_test::Bytes;
using Dialog = PokerDialogRequest::Dialog;
using Script = PokerMirrorOutcome::Script;
using Play = PokerPlayMessage;

// The mirror is built for this seat: Own, DialogWanted and the Make calls all speak for it.
constexpr int32_t kOwn = 2;

// A mark is the value 1 in seats, indexed by seat number; unlisted seats stay zero. What first and
// second mean depends on the code: an ante has its amount in first, a deal its dealer, and a
// discard has the deck index in second.
Play Marking(uint32_t code, std::initializer_list<int32_t> seats, int32_t first = 0,
             int32_t second = 0)
{
    Play message{.code = code, .first = first, .second = second};
    for (int32_t seat : seats)
        message.seats[seat] = 1;
    return message;
}

// 0x10 + rank 0..12 for clubs, then diamonds, hearts and spades: 52 distinct card bytes.
std::array<uint8_t, 52> Deck()
{
    std::array<uint8_t, 52> deck{};
    // For i = 14 this is 0x10 * 2 + 1 = 0x21, and the last card, i = 51, is 0x4C. No card comes
    // out as zero, which matters because zero is an empty place in a hand and the end of a discard
    // list.
    for (int32_t i = 0; i < 52; ++i)
        deck[i] = static_cast<uint8_t>(0x10 * (1 + i / 13) + i % 13);
    return deck;
}

// A draw table with seats 0 and 2 (the own seat) in the hand, each with 1000, anted 20.
class PokerTableMirrorTest : public ::testing::Test
{
protected:
    // Ends with both banks at 980, both stakes at 20 and the pot at 40, the numbers the tests
    // count from. The seat records go in before the antes so that there is a bank of 1000 to take
    // the 20 from. Because it resets the mirror, a test may call it again to start over.
    void SetUp() override
    {
        mirror.SetTableCode(11);
        mirror.Reset();
        for (int32_t seat : {0, 2})
        {
            PokerSeatRecord record;
            record.status = PokerSeatRecord::kInHand;
            record.seat = static_cast<uint8_t>(seat);
            record.version = 20;
            record.bank = 1000;
            std::array<uint8_t, 80> bytes{};
            record.Write(bytes);
            mirror.ApplySeat(bytes);
        }
        mirror.ApplyPlay(Bytes(Marking(Play::RequestAnte, {0, 2}, 20)));
        mirror.ApplyPlay(Bytes(Marking(Play::Ante, {0, 2}, 20)));
    }

    // Seat 0 gets deck places 0 to 4 and the own seat 5 to 9, so the next card to draw is at 10.
    // The dealer is a parameter so that a number that is no seat can be tried too.
    PokerMirrorOutcome Deal(int32_t dealer = 0)
    {
        Play deal = Marking(Play::RequestDeal, {0, 2}, dealer);
        deal.deck = Deck();
        return mirror.ApplyPlay(Bytes(deal));
    }

    // Sends a draw the way the server does, with the deck and, in index, the place of its next
    // card. The cards must fit the message's discards array; the places after them stay zero and
    // so end the list.
    PokerMirrorOutcome Discard(int32_t seat, std::vector<uint8_t> cards, int32_t index)
    {
        Play discard = Marking(Play::Discard, {seat}, 1, index);
        std::copy(cards.begin(), cards.end(), discard.discards.begin());
        discard.deck = Deck();
        return mirror.ApplyPlay(Bytes(discard));
    }

    PokerTableMirror mirror{kOwn};
};

TEST_F(PokerTableMirrorTest, AnAnteMovesTheMoneyAndSavesTheOwnBankAgainstTheOldOne)
{
    EXPECT_EQ(mirror.Seat(0).bank, 980);
    EXPECT_EQ(mirror.Own().inPot, 20);
    EXPECT_EQ(mirror.State().header.pot, 40);
    EXPECT_EQ(mirror.State().header.toMatch, 20);
    EXPECT_EQ(mirror.Own().caption, 1);

    // A second ante, asked for and answered. MakeAnte takes the dialog down but pays nothing: the
    // bank drops from 980 to 960 only with the server's Ante message.
    mirror.ApplyPlay(Bytes(Marking(Play::RequestAnte, {kOwn}, 20)));
    EXPECT_EQ(mirror.DialogWanted().dialog, Dialog::Ante);
    const Play answer = mirror.MakeAnte(true);
    EXPECT_EQ(answer.code, Play::Ante);
    EXPECT_EQ(answer.first, 1);
    EXPECT_EQ(mirror.DialogWanted().dialog, Dialog::Hide);

    const PokerMirrorOutcome outcome = mirror.ApplyPlay(Bytes(Marking(Play::Ante, {kOwn}, 20)));
    ASSERT_TRUE(outcome.savedBank.has_value());
    EXPECT_EQ(*outcome.savedBank, 960);
    // The outcome holds both ends of the change, the 960 to save and the 980 that the bank was
    // before it.
    EXPECT_EQ(outcome.expectedBank, 980);
    // Subtracting a negative ante would add to the bank, so the message is refused.
    EXPECT_TRUE(mirror.ApplyPlay(Bytes(Marking(Play::Ante, {kOwn}, -5))).dropped);

    // A seat whose bank is not known yet has nothing to save.
    PokerTableMirror fresh{kOwn};
    EXPECT_FALSE(fresh.ApplyPlay(Bytes(Marking(Play::Ante, {kOwn}, 20))).savedBank);
}

TEST_F(PokerTableMirrorTest, TheDealGivesEachSeatInTheHandItsCardsInSeatOrder)
{
    const PokerMirrorOutcome outcome = Deal(0);
    EXPECT_EQ(outcome.script, Script::Deal);
    const std::array<uint8_t, 52> deck = Deck();
    EXPECT_EQ(mirror.Seat(0).cards[0], deck[0]);
    EXPECT_EQ(mirror.Seat(0).cards[4], deck[4]);
    // Seat 1 is not in the hand and uses up no cards, so the own hand starts right behind seat 0's
    // five.
    EXPECT_EQ(mirror.Own().cards[0], deck[5]);
    // The cards array has seven places, and those behind a five-card deal read zero.
    EXPECT_EQ(mirror.Own().cards[5], 0);
    EXPECT_EQ(mirror.Seat(1).CardCount(), 0);
    EXPECT_EQ(mirror.State().header.deckIndex, 10);
    EXPECT_EQ(mirror.State().header.dealer, 0);
}

// Seats run from 0 to 7, so dealers 8, 9 and 255 name nobody. The last message has a good dealer
// but a deck index of 52, one past the last card.
TEST_F(PokerTableMirrorTest, ADealOrAnAddedCardWithoutADealerIsDropped)
{
    const int32_t before = mirror.Own().CardCount();
    EXPECT_TRUE(Deal(8).dropped);
    EXPECT_TRUE(Deal(255).dropped);
    EXPECT_TRUE(mirror.ApplyPlay(Bytes(Marking(Play::RequestAddCards, {0, 2}, 9, 10))).dropped);
    EXPECT_TRUE(mirror.ApplyPlay(Bytes(Marking(Play::RequestAddCards, {0, 2}, 0, 52))).dropped);
    EXPECT_EQ(mirror.Own().CardCount(), before);
}

// Seat 0 opens for 40 on top of its ante of 20, which lifts the stake to match to 60. The own
// stake is 20, so 40 is left to call.
TEST_F(PokerTableMirrorTest, TheMakePlayDialogAndTheBetItSends)
{
    Deal();
    mirror.ApplyPlay(Bytes(Marking(Play::ResetRound, {})));
    Play opened = Marking(Play::Bet, {0}, 40, 0);
    // The kind of a bet travels in the first deck byte. In a bet request the same byte says
    // whether a raise is allowed.
    opened.deck[0] = Play::kOpen;
    mirror.ApplyPlay(Bytes(opened));
    EXPECT_EQ(mirror.Seat(0).caption, 6);
    EXPECT_EQ(mirror.State().header.roundBet, 40);
    EXPECT_EQ(mirror.State().header.toMatch, 60);

    Play request = Marking(Play::RequestBet, {kOwn}, 40, 80);
    request.deck[0] = 1;
    mirror.ApplyPlay(Bytes(request));
    const PokerDialogRequest wanted = mirror.DialogWanted();
    EXPECT_EQ(wanted.dialog, Dialog::MakePlay);
    EXPECT_EQ(wanted.toCall, 40);
    EXPECT_TRUE(wanted.raiseAllowed);
    EXPECT_FALSE(wanted.mayCheck);
    EXPECT_EQ(wanted.betMinimum, 40);
    EXPECT_EQ(wanted.betMaximum, 80);

    struct Case
    {
        int32_t result;
        int32_t raise;
        uint8_t kind;
        int32_t amount;
        int32_t raisePart;
    };
    // A raise pays the call first: 40 + 80 = 120. A raise of 5000 would cost 5040, so the amount
    // stops at the bank of 980 while the raise part still goes out as 5000. MakeBet takes nothing
    // from the bank, which is why the rows can run one after another on the same table.
    const Case cases[] = {
        {1, 0, Play::kCall, 40, 0},
        {2, 80, Play::kRaise, 120, 80},
        {2, 5000, Play::kRaise, 980, 5000},
        {3, 0, Play::kFold, 0, 0},
    };
    for (const Case& c : cases)
    {
        const Play bet = mirror.MakeBet(c.result, c.raise);
        EXPECT_EQ(bet.BetKind(), c.kind) << c.result << " " << c.raise;
        EXPECT_EQ(bet.first, c.amount) << c.result << " " << c.raise;
        EXPECT_EQ(bet.second, c.raisePart) << c.result << " " << c.raise;
    }
    EXPECT_EQ(mirror.DialogWanted().dialog, Dialog::Hide);
}

// Nothing has been bet since the reset, so answer 1 means check instead of call, and answer 2
// means open instead of raise. An open has no raise part and leaves second at 0.
TEST_F(PokerTableMirrorTest, AnUnopenedRoundOffersCheckAndOpen)
{
    Deal();
    mirror.ApplyPlay(Bytes(Marking(Play::ResetRound, {})));
    mirror.ApplyPlay(Bytes(Marking(Play::RequestBet, {kOwn}, 40, 80)));
    EXPECT_TRUE(mirror.DialogWanted().mayCheck);
    EXPECT_FALSE(mirror.DialogWanted().raiseAllowed);
    EXPECT_EQ(mirror.MakeBet(1, 0).BetKind(), Play::kCheck);
    const Play open = mirror.MakeBet(2, 40);
    EXPECT_EQ(open.BetKind(), Play::kOpen);
    EXPECT_EQ(open.first, 40);
    EXPECT_EQ(open.second, 0);
}

// There are two kinds of refusal. A bad bet kind or a negative amount is dropped, while a message
// that marks no seat is reported as seatMissing and not as dropped. Callers that look at one flag
// alone miss the other.
TEST_F(PokerTableMirrorTest, ServerBetsThatCannotBeAppliedChangeNoBank)
{
    Deal();
    struct Case
    {
        Play message;
        bool seatMissing;
    };
    Play wildKind = Marking(Play::Bet, {0}, 40);
    wildKind.deck[0] = 5;
    Play negative = Marking(Play::Bet, {0}, -40);
    negative.deck[0] = Play::kCall;
    Play unmarked = Marking(Play::Bet, {}, 40);
    // A seat is marked by the value 1, so this 2 still leaves the bet without a seat.
    unmarked.seats[3] = 2;
    const Case cases[] = {{wildKind, false}, {negative, false}, {unmarked, true}};
    for (const Case& c : cases)
    {
        const PokerMirrorOutcome outcome = mirror.ApplyPlay(Bytes(c.message));
        EXPECT_EQ(outcome.seatMissing, c.seatMissing);
        EXPECT_EQ(outcome.dropped, !c.seatMissing);
        EXPECT_EQ(mirror.Seat(0).bank, 980);
        EXPECT_EQ(mirror.State().header.pot, 40);
    }
    EXPECT_TRUE(mirror.ApplyPlay(Bytes(Marking(Play::Discard, {}))).seatMissing);
}

// The message has an amount of 40, but a fold pays nothing and the bank stays at 980.
TEST_F(PokerTableMirrorTest, AFoldEmptiesTheSeatsHand)
{
    Deal();
    Play fold = Marking(Play::Bet, {0}, 40);
    fold.deck[0] = Play::kFold;
    mirror.ApplyPlay(Bytes(fold));
    EXPECT_EQ(mirror.Seat(0).status, PokerSeatRecord::kFolded);
    EXPECT_EQ(mirror.Seat(0).CardCount(), 0);
    EXPECT_EQ(mirror.Seat(0).caption, 9);
    EXPECT_EQ(mirror.Seat(0).bank, 980);
}

// The kept cards close up to the front and the drawn ones follow. Discarding deck[5] and deck[7]
// at index 10 leaves the three kept cards in places 0 to 2 and puts deck[10] and deck[11] in
// places 3 and 4.
TEST_F(PokerTableMirrorTest, TheDrawReplacesOnlyCardsTheSeatHoldsFromTheDeckIndex)
{
    const std::array<uint8_t, 52> deck = Deck();
    struct Case
    {
        std::vector<uint8_t> discards;
        int32_t index;
        bool dropped;
        int32_t drawn;
    };
    // The first row is a seat that keeps its whole hand. The last two are the edge of the deck:
    // five cards from 47 use places 47 to 51 and just fit, but from 48 they would need place 52,
    // so the whole discard is dropped and no card changes.
    const Case cases[] = {
        {{}, 10, false, 0},
        {{deck[5], deck[7]}, 10, false, 2},
        // A card of another seat and a card of nobody draw nothing.
        {{deck[0], deck[6], 0x7F}, 10, false, 1},
        // The first zero ends the discards.
        {{deck[5], 0, deck[6]}, 10, false, 1},
        {{deck[5], deck[6], deck[7], deck[8], deck[9]}, 47, false, 5},
        {{deck[5], deck[6], deck[7], deck[8], deck[9]}, 48, true, 0},
    };
    for (const Case& c : cases)
    {
        // Every row needs the dealt hand of deck[5] to deck[9] again, because the row before may
        // have replaced cards that this one discards.
        SetUp();
        Deal();
        mirror.ApplyPlay(Bytes(Marking(Play::RequestDiscards, {kOwn})));
        EXPECT_EQ(mirror.DialogWanted().dialog, Dialog::Discard);
        const std::array<uint8_t, 7> before = mirror.Own().cards;
        const PokerMirrorOutcome outcome = Discard(kOwn, c.discards, c.index);
        const std::string which =
            "discarding " + std::to_string(c.discards.size()) + " at " + std::to_string(c.index);
        EXPECT_EQ(outcome.dropped, c.dropped) << which;
        if (c.dropped)
        {
            EXPECT_EQ(mirror.Own().cards, before) << which;
            continue;
        }
        EXPECT_EQ(mirror.Own().cardsDrawn, c.drawn) << which;
        EXPECT_EQ(mirror.Own().caption, 4) << which;
        EXPECT_EQ(mirror.Own().CardCount(), 5) << which;
        // With two cards drawn at index 10, k = 0 compares place 3 with deck[10] and k = 1
        // compares place 4 with deck[11].
        for (int32_t k = 0; k < c.drawn; ++k)
            EXPECT_EQ(mirror.Own().cards[5 - c.drawn + k], deck[c.index + k]) << which;
        EXPECT_EQ(outcome.script, Script::Discard);
        EXPECT_EQ(outcome.scriptSeat, kOwn);
    }
}

// After the reset the header names nobody to act, so the script's seat has to come from the mark
// in the discard message itself.
TEST_F(PokerTableMirrorTest, TheDiscardScriptKeepsTheSeatTheDiscardMarked)
{
    Deal();
    mirror.ApplyPlay(Bytes(Marking(Play::ResetRound, {})));
    ASSERT_EQ(mirror.State().header.seatToAct, PokerTableHeader::kNone);
    EXPECT_EQ(Discard(0, {Deck()[0]}, 10).scriptSeat, 0);
}

TEST_F(PokerTableMirrorTest, AddedCardsByFamily)
{
    struct Case
    {
        uint8_t code;
        int32_t firstIndex;
        int32_t ownIndex;
        int32_t nextIndex;
    };
    // Two seats are marked and the next card is at 20. Code 31 gives them a card each, 20 and 21,
    // and moves on to 22. Code 41 gives both card 20 and moves on by one. Code 11 gives both card
    // 20 and leaves the index where it was.
    const Case cases[] = {{31, 20, 21, 22}, {41, 20, 20, 21}, {11, 20, 20, 20}};
    const std::array<uint8_t, 52> deck = Deck();
    for (const Case& c : cases)
    {
        mirror.SetTableCode(c.code);
        Deal();
        // Read before the message is applied, while this is still the first free place behind the
        // dealt hand. Both seats were dealt the same number of cards, so it serves for seat 0 as
        // well.
        const int32_t slot = mirror.Own().CardCount();
        Play add = Marking(Play::RequestAddCards, {}, 1, 20);
        add.seats[0] = add.seats[kOwn] = PokerSeatRecord::kInHand;
        add.deck = deck;
        EXPECT_EQ(mirror.ApplyPlay(Bytes(add)).script, Script::AddCards);
        EXPECT_EQ(mirror.Seat(0).cards[slot], deck[c.firstIndex]) << int{c.code};
        EXPECT_EQ(mirror.Own().cards[slot], deck[c.ownIndex]) << int{c.code};
        EXPECT_EQ(mirror.State().header.deckIndex, c.nextIndex) << int{c.code};
        EXPECT_EQ(mirror.State().header.dealer, 1);
    }
}

// The update marker decides how much of a state is taken over. On seat 5 it brings in that seat
// alone, and the changed pot and own bank in the same bytes are ignored. On the own seat it brings
// in the whole state, and those same two values now arrive.
TEST_F(PokerTableMirrorTest, ATableStateMarkingAnotherSeatChangesOnlyThatSeat)
{
    PokerTableState state = mirror.State();
    state.header.pot = 7777;
    state.seats[5].updateMarker = 1;
    state.seats[5].status = PokerSeatRecord::kInHand;
    state.seats[5].bank = 300;
    state.seats[kOwn].bank = 1;
    const PokerMirrorOutcome single = mirror.ApplyState(Bytes(state));
    EXPECT_FALSE(single.fullState);
    EXPECT_EQ(single.changedSeat, 5);
    EXPECT_EQ(mirror.Seat(5).bank, 300);
    EXPECT_EQ(mirror.Own().bank, 980);
    EXPECT_EQ(mirror.State().header.pot, 40);

    state.seats[5].updateMarker = 0;
    state.seats[kOwn].updateMarker = 1;
    EXPECT_TRUE(mirror.ApplyState(Bytes(state)).fullState);
    EXPECT_EQ(mirror.Own().bank, 1);
    EXPECT_EQ(mirror.State().header.pot, 7777);
}

// A seat number above 7 gets the record dropped. Versions are judged separately: 29 passes, 30 is
// reported as out of date without being dropped, and -1 passes because the field is signed and so
// lies below the limit.
TEST_F(PokerTableMirrorTest, SeatRecordsMustNameASeatAndAKnownVersion)
{
    PokerSeatRecord record;
    record.status = PokerSeatRecord::kInHand;
    std::array<uint8_t, 80> bytes{};
    struct Case
    {
        uint8_t seat;
        int8_t version;
        bool dropped;
        bool outOfDate;
    };
    const Case cases[] = {{8, 20, true, false},
                          {255, 20, true, false},
                          {4, 29, false, false},
                          {4, 30, false, true},
                          {4, -1, false, false}};
    for (const Case& c : cases)
    {
        record.seat = c.seat;
        record.version = c.version;
        record.Write(bytes);
        const PokerMirrorOutcome outcome = mirror.ApplySeat(bytes);
        EXPECT_EQ(outcome.dropped, c.dropped) << int{c.seat} << " " << int{c.version};
        EXPECT_EQ(outcome.outOfDate, c.outOfDate) << int{c.seat} << " " << int{c.version};
    }
    // A record takes 80 bytes, and one byte less is refused rather than read in part.
    EXPECT_TRUE(mirror.ApplySeat(std::span(bytes).first(79)).dropped);

    // The version check also covers the seats inside a whole table state, not just single records.
    PokerTableState state = mirror.State();
    state.seats[6].status = PokerSeatRecord::kInHand;
    state.seats[6].version = 30;
    EXPECT_TRUE(mirror.ApplyState(Bytes(state)).outOfDate);
}

// A showdown comes in through ApplyPlay, but its bytes are a whole table state with the play code
// in the header. Cut to 100 bytes it must change nothing, so the bank is still 980 before the full
// one is applied.
TEST_F(PokerTableMirrorTest, TheShowdownNeedsAWholeTableAndSavesTheOwnFinalBank)
{
    PokerTableState state = mirror.State();
    state.header.playCode = Play::RequestShowdown;
    state.seats[kOwn].bank = 1040;
    state.seats[kOwn].winner = 1;
    std::vector<uint8_t> bytes = Bytes(state);
    EXPECT_TRUE(mirror.ApplyPlay(std::span(bytes).first(100)).dropped);
    EXPECT_EQ(mirror.Own().bank, 980);
    const PokerMirrorOutcome outcome = mirror.ApplyPlay(bytes);
    ASSERT_TRUE(outcome.savedBank.has_value());
    EXPECT_EQ(*outcome.savedBank, 1040);
    // An ante reports the bank it started from; a showdown reports -1 here, although the bank was
    // 980.
    EXPECT_EQ(outcome.expectedBank, -1);
    EXPECT_EQ(mirror.Own().winner, 1);
}

// The state says that betting is on and that the own seat is to act. Its sitting-out status
// outweighs both.
TEST_F(PokerTableMirrorTest, ASittingOutSeatIsOfferedNoDialog)
{
    PokerTableState state = mirror.State();
    state.header.phase = PokerTableHeader::kBetting;
    state.seats[kOwn].status = PokerSeatRecord::kSittingOut;
    state.seats[kOwn].toAct = 1;
    mirror.ApplyState(Bytes(state));
    EXPECT_EQ(mirror.DialogWanted().dialog, Dialog::Hide);
}

// The first reset comes straight after the antes, and the ante's caption 1 survives it. The second
// comes after a deal and a bet request, and then the caption goes back to 0.
TEST_F(PokerTableMirrorTest, AResetRoundClearsCaptionsExceptInTheAntePhase)
{
    mirror.ApplyPlay(Bytes(Marking(Play::ResetRound, {})));
    EXPECT_EQ(mirror.Own().caption, 1);
    Deal();
    mirror.ApplyPlay(Bytes(Marking(Play::RequestBet, {kOwn}, 40, 80)));
    mirror.ApplyPlay(Bytes(Marking(Play::ResetRound, {})));
    EXPECT_EQ(mirror.Own().caption, 0);
    EXPECT_EQ(mirror.State().header.roundBet, 0);
}

TEST_F(PokerTableMirrorTest, TheOwnRecordCarriesTheClientVersionBankAndPicture)
{
    // Bank and picture are taken from the arguments, so the record says 5000 although the mirrored
    // bank is 980.
    const PokerSeatRecord own = mirror.MakeOwnRecord(5000, 12);
    EXPECT_EQ(own.version, 20);
    EXPECT_EQ(own.seat, kOwn);
    EXPECT_EQ(own.bank, 5000);
    EXPECT_EQ(own.picture, 12);
    EXPECT_EQ(own.partialBank, 0);

    std::array<bool, 5> marked{true, false, true, false, false};
    Deal();
    // The flags are places in the hand, which holds deck[5] to deck[9]. The chosen bytes are
    // packed to the front, giving deck[5], deck[7] and then the zero that ends the list.
    const Play discard = mirror.MakeDiscards(marked);
    EXPECT_EQ(discard.discards[0], Deck()[5]);
    EXPECT_EQ(discard.discards[1], Deck()[7]);
    EXPECT_EQ(discard.discards[2], 0);
}

TEST_F(PokerTableMirrorTest, CaptionsByCode)
{
    using Kind = PokerSeatCaption::Kind;
    struct Case
    {
        uint8_t code;
        int32_t seat;
        Kind kind;
        int32_t action;
        int32_t amount;
    };
    // Code 3 depends on the seat: the own seat gets the text of its hand, another seat gets action
    // 99. Codes 6 and 8 are the ones with an amount, the last bet of 40 and the raise of 25. Codes
    // 11 and 255 are unknown and keep the caption as it is.
    const Case cases[] = {
        {0, 0, Kind::Clear, 0, 0},   {1, 0, Kind::Action, 200, 0},    {2, 0, Kind::Action, 201, 0},
        {3, 0, Kind::Action, 99, 0}, {3, kOwn, Kind::HandText, 0, 0}, {4, 0, Kind::Action, 103, 0},
        {5, 0, Kind::Action, 5, 0},  {6, 0, Kind::Action, 1, 40},     {7, 0, Kind::Action, 3, 0},
        {8, 0, Kind::Action, 2, 25}, {9, 0, Kind::Action, 4, 0},      {10, 0, Kind::HandText, 0, 0},
        {11, 0, Kind::Keep, 0, 0},   {255, kOwn, Kind::Keep, 0, 0},
    };
    for (const Case& c : cases)
    {
        PokerTableState state = mirror.State();
        PokerSeatRecord& seat = state.seats[c.seat];
        seat.caption = c.code;
        // The three numbers differ, so a caption that used the wrong field would show up in the
        // result.
        seat.cardsDrawn = 3;
        seat.lastBet = 40;
        seat.raise = 25;
        mirror.ApplyState(Bytes(state));
        const PokerSeatCaption caption = mirror.Caption(c.seat);
        EXPECT_EQ(caption.kind, c.kind) << int{c.code};
        EXPECT_EQ(caption.action, c.action) << int{c.code};
        EXPECT_EQ(caption.amount, c.amount) << int{c.code};
    }
}
// A whole draw hand as the server runs it, the own seat's answers echoed back: every seat's
// bank and stake add up to what it brought, and the pot to the stakes.
TEST_F(PokerTableMirrorTest, AHandFromAnteToShowdownKeepsEveryDollar)
{
    // Bank and stake must move by the same amount in every step. After the own open of 40, for
    // example, they are 940 and 60, which is still 1000.
    const auto expectBooks = [this](const char* step)
    {
        int32_t stakes = 0;
        for (int32_t seat : {0, kOwn})
        {
            EXPECT_EQ(mirror.Seat(seat).bank + mirror.Seat(seat).inPot, 1000) << step << seat;
            stakes += mirror.Seat(seat).inPot;
        }
        EXPECT_EQ(mirror.State().header.pot, stakes) << step;
    };
    // The server's echo of a bet, whoever made it.
    const auto echo = [this](int32_t seat, Play bet)
    {
        Play echoed = bet;
        // Old marks are cleared first, so exactly one seat is marked whatever the answer held.
        echoed.seats = {};
        echoed.seats[seat] = 1;
        return mirror.ApplyPlay(Bytes(echoed));
    };
    // Seat 0 has no mirror of its own to build its bets, so kind and amount are written in
    // directly.
    const auto serverBet = [&echo](int32_t seat, uint8_t kind, int32_t amount)
    {
        Play bet{.code = Play::Bet, .first = amount};
        bet.deck[0] = kind;
        echo(seat, bet);
    };
    // In a bet request 40 and 80 are the smallest and largest bet and the deck byte allows a
    // raise.
    const auto ask = [this](uint32_t code, int32_t seat)
    {
        Play request = Marking(code, {seat}, 40, 80);
        request.deck[0] = 1;
        mirror.ApplyPlay(Bytes(request));
    };
    Deal();
    expectBooks("ante");

    mirror.ApplyPlay(Bytes(Marking(Play::ResetRound, {})));
    ask(Play::RequestBet, kOwn);
    const Play open = mirror.MakeBet(2, 40);
    EXPECT_EQ(open.BetKind(), Play::kOpen);
    EXPECT_TRUE(echo(kOwn, open).savedBank.has_value());
    ask(Play::RequestBet, 0);
    serverBet(0, Play::kCall, 40);
    expectBooks("first round");

    mirror.ApplyPlay(Bytes(Marking(Play::ResetRound, {})));
    ask(Play::RequestDiscards, kOwn);
    const std::array<uint8_t, 7> dealt = mirror.Own().cards;
    Play discard = mirror.MakeDiscards({true, true, false, false, false});
    // MakeDiscards names the cards to give up. The deck and its next place, 10 after two hands of
    // five, are added here because the draw is taken from them.
    discard.second = 10;
    discard.deck = Deck();
    echo(kOwn, discard);
    EXPECT_EQ(mirror.Own().cards[0], dealt[2]);
    EXPECT_EQ(mirror.Own().cards[3], Deck()[10]);
    EXPECT_EQ(mirror.Own().cards[4], Deck()[11]);
    // The own draw used places 10 and 11, so this one starts at 12.
    Discard(0, {}, 12);
    EXPECT_EQ(mirror.Seat(0).cardsDrawn, 0);

    mirror.ApplyPlay(Bytes(Marking(Play::ResetRound, {})));
    ask(Play::RequestBet, kOwn);
    const Play check = mirror.MakeBet(1, 0);
    EXPECT_EQ(check.BetKind(), Play::kCheck);
    echo(kOwn, check);
    serverBet(0, Play::kOpen, 80);
    ask(Play::RequestBet, kOwn);
    // Seat 0 has now staked 60 + 80 = 140 against the own 60.
    EXPECT_EQ(mirror.DialogWanted().toCall, 80);
    const Play call = mirror.MakeBet(1, 0);
    EXPECT_EQ(call.BetKind(), Play::kCall);
    EXPECT_EQ(call.first, 80);
    echo(kOwn, call);
    expectBooks("second round");
    // Antes of 40, 80 from the first round and 160 from the second make 280. The own seat paid 20
    // + 40 + 80 = 140 of its 1000.
    EXPECT_EQ(mirror.State().header.pot, 280);
    EXPECT_EQ(mirror.Own().bank, 860);
}
} // namespace
