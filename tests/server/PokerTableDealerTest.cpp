#include "outside/server/PokerTableDealer.h"

#include "games/poker/online/PokerORVO.h"
#include "outside/server/FrameReader.h"
#include "tests/server/BooksFixture.h"
#include "tools/netbot/PokerBotTable.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
constexpr uint64_t kTurnMs = 1000;

std::vector<uint8_t> Play(const PokerPlayMessage& message, uint8_t code = 11)
{
    std::array<uint8_t, PokerPlayMessage::kSize> bytes{};
    message.Write(bytes);
    return TableDesk::Record(code, 66, bytes);
}

// The kinds of the table's records in a client's output, in order.
std::vector<uint8_t> RecordKinds(const std::vector<uint8_t>& output)
{
    // The origin slot, then the record's length and table code before its kind.
    constexpr size_t kKindAt = 1 + 4;
    FrameReader reader;
    reader.Feed(output);
    std::vector<uint8_t> kinds;
    for (FrameReader::Frame frame; reader.Next(frame);)
        if (frame.type == ServerHall::kRecord && frame.payload.size() > kKindAt &&
            frame.payload[0] == ServerHall::kServerSlot)
            kinds.push_back(frame.payload[kKindAt]);
    return kinds;
}

PokerPlayMessage Bet(uint8_t kind, int32_t amount, int32_t raise = 0)
{
    PokerPlayMessage message{.code = PokerPlayMessage::Bet, .first = amount, .second = raise};
    message.deck[0] = kind;
    return message;
}

class PokerTableDealerTest : public BooksFixture
{
protected:
    void Make(const std::string& name)
    {
        table =
            std::make_unique<PokerBotTable>(books, PokerTableDealer::Settings{kTurnMs, 9}, name);
    }

    // The bots play, a millisecond a pass, until the condition holds; false when the table
    // stalled instead.
    template <typename Until> bool PlayUntil(Until until, bool silent = false)
    {
        for (const uint64_t end = now + 2'000'000; !until(); table->Pass(++now, silent))
            if (now > end)
                return false;
        return true;
    }

    // Passes without answers until the dealer waits for the seat.
    bool WaitFor(int32_t seat)
    {
        return PlayUntil([&] { return table->Dealer()->IsWaitingFor(seat); }, true);
    }

    // A bot's mirror, once it has heard everything, holds the server's table: banks, stakes,
    // cards and the deck of every seat in play.
    void ExpectMirrorMatches(int32_t b)
    {
        const PokerTableState& server = table->Dealer()->State();
        const PokerTableState& mirror = table->Bot(b).Mirror().State();
        EXPECT_EQ(mirror.header.pot, server.header.pot) << b;
        EXPECT_EQ(mirror.header.toMatch, server.header.toMatch) << b;
        EXPECT_EQ(mirror.header.phase, server.header.phase) << b;
        EXPECT_EQ(mirror.header.deck, server.header.deck) << b;
        EXPECT_EQ(mirror.header.dealer, server.header.dealer) << b;
        for (int32_t n = 0; n < PokerTableState::kSeats; ++n)
        {
            const PokerSeatRecord& mine = mirror.seats[n];
            const PokerSeatRecord& theirs = server.seats[n];
            EXPECT_EQ(mine.status, theirs.status) << b << " seat " << n;
            if (server.header.tableCode / 10 == 3 && n == 7)
                EXPECT_NE(theirs.status, PokerSeatRecord::kInHand) << "stud seats seven";
            if (theirs.status == PokerSeatRecord::kEmpty)
                continue;
            EXPECT_EQ(mine.bank, theirs.bank) << b << " seat " << n;
            EXPECT_EQ(mine.cards, theirs.cards) << b << " seat " << n;
            EXPECT_EQ(mine.toAct, theirs.toAct) << b << " seat " << n;
            if (theirs.status != PokerSeatRecord::kSittingOut)
                EXPECT_EQ(mine.inPot, theirs.inPot) << b << " seat " << n;
        }
        EXPECT_EQ(table->Bot(b).Dropped(), 0) << b;
    }

    // Seats with the money to ante.
    int64_t Able() const
    {
        const PokerTableState& state = table->Dealer()->State();
        return std::count_if(state.seats.begin(), state.seats.end(),
                             [&](const PokerSeatRecord& seat)
                             { return seat.bank >= state.header.ante; });
    }

    // The bots fall silent: the hand in play ends on the clock and the next has no antes.
    void Silence()
    {
        PokerTableDealer& dealer = *table->Dealer();
        const int32_t hands = dealer.HandsPlayed();
        ASSERT_TRUE(PlayUntil(
            [&] {
                return dealer.HandsPlayed() >= hands + 2 || (dealer.IsBetweenHands() && Able() < 2);
            },
            true));
        // The bots hear the last of it.
        table->Pass(++now, true);
    }

    // The last of them hostile when asked.
    void SeatBots(int32_t count, bool hostile = false)
    {
        for (int32_t n = 0; n < count; ++n)
            table->Seat(100 + static_cast<uint32_t>(n), hostile && n == count - 1);
        bots = count;
    }

    int64_t Balance(int32_t n) const { return books.Balance(PokerBotTable::UserOf(n)); }

    // The bot whose seat the dealer asks.
    int32_t Actor() const
    {
        for (int32_t n = 0; n < bots; ++n)
            if (table->Dealer()->IsWaitingFor(table->SeatOf(n)))
                return n;
        return -1;
    }

    void Send(int32_t n, const PokerPlayMessage& message) { table->Send(n, Play(message)); }

    // Two silent bots ante by hand and the dealer asks the first of them to bet.
    void AnteTwo()
    {
        Make("5-Card Draw $100");
        SeatBots(2);
        ASSERT_TRUE(WaitFor(table->SeatOf(0)));
        for (int32_t n = 0; n < 2; ++n)
            Send(n, PokerPlayMessage{.code = PokerPlayMessage::Ante, .first = 1});
        ASSERT_EQ(table->Dealer()->State().header.phase, PokerTableHeader::kBetting);
    }

    std::unique_ptr<PokerBotTable> table;
    int32_t bots = 0;
    uint64_t now = 1;
};

// Eight bots, one of them hostile, play hundreds of hands at every family's tables: every
// client's mirror is the server's table whenever it has heard all, each last bank is the
// player's account and the books balance; the highest stakes bring all-ins and side pots.
TEST_F(PokerTableDealerTest, BotsPlayManyHandsAndEveryMirrorIsTheServersTable)
{
    constexpr const char* kTables[] = {
        "5-Card Draw $100", "5-Card Draw Lowball $25", "5-Card Draw $2,500",
        "7-Card Stud $100", "Texas Hold'em $25",       "Texas Hold'em $2500",
    };
    for (const char* name : kTables)
    {
        SCOPED_TRACE(name);
        Make(name);
        SeatBots(8, true);
        table->Watch([&](int32_t b) { ExpectMirrorMatches(b); });
        // At the highest stakes the banks run out: all-ins and side pots, then a table that
        // waits for two players who can ante.
        ASSERT_TRUE(PlayUntil(
            [&] { return table->Bot(0).Showdowns() >= 150 || Able() < 2 || HasFailure(); }));
        EXPECT_GT(table->Bot(0).Showdowns(), 5);
        Silence();
        for (int32_t n = 0; n < bots; ++n)
            EXPECT_EQ(table->Bot(n).Mirror().Own().bank * int64_t{100}, Balance(n)) << n;
        ExpectBalanced();
        table.reset();
    }
}

// A player's seat record gives the others an 82 with the server's name and bank, and the
// newcomer the whole table.
TEST_F(PokerTableDealerTest, ANewcomerGetsTheTableAndTheOthersItsSeat)
{
    Make("5-Card Draw $100");
    SeatBots(1);
    table->Pass(++now, true);
    table->Seat(7);
    bots = 2;
    table->Pass(++now, true);
    const PokerSeatRecord& seen = table->Bot(0).Mirror().Seat(table->SeatOf(1));
    EXPECT_EQ(std::string(seen.name.data()), PokerBotTable::UserOf(1));
    EXPECT_EQ(seen.bank, 5000);
    EXPECT_EQ(seen.version, 20);
    const PokerSeatRecord& first = table->Bot(1).Mirror().Seat(table->SeatOf(0));
    EXPECT_EQ(std::string(first.name.data()), PokerBotTable::UserOf(0));
    EXPECT_EQ(table->Bot(1).Mirror().State().header.tableCode, 11);
}

// A program seated at the table but still opening its room has no table to put a play on: it
// hears nothing until its seat record comes, and then the whole table before anything else.
TEST_F(PokerTableDealerTest, AClientHearsNothingOfTheHandsUntilItSitsDownAndThenTheTableFirst)
{
    Make("5-Card Draw $100");
    SeatBots(2);
    ServerHall& hall = table->Hall();
    const ServerHall::ClientId late = hall.Connect();
    hall.Receive(late, ServerHall::kHello, ServerHall::HelloPayload("late", "5-Card Draw $100"));
    hall.Receive(late, ServerHall::kSetData, ServerHall::BankWritePayload("5000"));
    ASSERT_TRUE(PlayUntil([&] { return table->Bot(0).Showdowns() >= 2; }));
    EXPECT_EQ(RecordKinds(hall.TakeOutput(late)), std::vector<uint8_t>{});

    PokerSeatBot bot(5, 11);
    bot.SetOwnSeat(hall.SeatOf(late)->slot);
    hall.Receive(late, ServerHall::kRecord, bot.SeatRecord());
    ASSERT_TRUE(PlayUntil([&] { return table->Bot(0).Showdowns() >= 3; }));
    const std::vector<uint8_t> kinds = RecordKinds(hall.TakeOutput(late));
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.front(), PokerORVO::kState);
    EXPECT_GT(std::count(kinds.begin(), kinds.end(), PokerORVO::kPlayMessage), 3);
}

// Whatever a hostile client sends, out of turn or beyond what its seat may do, is refused: no
// bank moves and the dealer still waits for the seat it asked.
TEST_F(PokerTableDealerTest, HostileBetsAndDiscardsMoveNoMoney)
{
    AnteTwo();
    const int32_t first = Actor();
    ASSERT_GE(first, 0);
    const int32_t other = 1 - first;
    struct Case
    {
        const char* what;
        bool byOther;
        PokerPlayMessage message;
    };
    const Case kBets[] = {
        {"out of turn", true, Bet(PokerPlayMessage::kCheck, 0)},
        {"over the bank", false, Bet(PokerPlayMessage::kOpen, 6000)},
        {"over the limit", false, Bet(PokerPlayMessage::kOpen, 300)},
        {"under the stakes", false, Bet(PokerPlayMessage::kOpen, 50)},
        {"negative", false, Bet(PokerPlayMessage::kOpen, -100)},
        {"a call of nothing", false, Bet(PokerPlayMessage::kCall, 100)},
        {"a raise before an open", false, Bet(PokerPlayMessage::kRaise, 100, 100)},
        {"an unknown kind", false, Bet(9, 100)},
        {"a check with money", false, Bet(PokerPlayMessage::kCheck, 100)},
    };
    const int64_t firstBank = Balance(first);
    const int64_t otherBank = Balance(other);
    for (const Case& c : kBets)
    {
        Send(c.byOther ? other : first, c.message);
        EXPECT_EQ(Actor(), first) << c.what;
        EXPECT_EQ(Balance(first), firstBank) << c.what;
        EXPECT_EQ(Balance(other), otherBank) << c.what;
    }
    // An open and three raises; the fourth raise is refused.
    Send(first, Bet(PokerPlayMessage::kOpen, 100));
    Send(other, Bet(PokerPlayMessage::kRaise, 200, 100));
    Send(first, Bet(PokerPlayMessage::kRaise, 200, 100));
    Send(other, Bet(PokerPlayMessage::kRaise, 200, 100));
    ASSERT_EQ(Actor(), first);
    const int64_t beforeFourth = Balance(first);
    Send(first, Bet(PokerPlayMessage::kRaise, 200, 100));
    EXPECT_EQ(Balance(first), beforeFourth);
    EXPECT_EQ(Actor(), first);
    Send(first, Bet(PokerPlayMessage::kCall, 100));
    ASSERT_EQ(table->Dealer()->State().header.phase, PokerTableHeader::kDiscarding);

    const int32_t drawer = Actor();
    const PokerSeatRecord& seat = table->Dealer()->State().seats[table->SeatOf(drawer)];
    const auto held = seat.cards;
    uint8_t notHeld = 0;
    for (uint8_t card : table->Dealer()->State().header.deck)
        if (!seat.Holds(card))
            notHeld = card;
    struct Discards
    {
        const char* what;
        std::array<uint8_t, 6> cards;
    };
    const Discards kDiscards[] = {
        {"six cards", {held[0], held[1], held[2], held[3], held[4], held[0]}},
        {"a card not held", {held[0], notHeld}},
        {"a card twice", {held[1], held[1]}},
        {"a card after the end", {held[0], 0, held[2]}},
    };
    for (const Discards& d : kDiscards)
    {
        PokerPlayMessage message{.code = PokerPlayMessage::Discard};
        std::copy_n(d.cards.begin(), 5, message.discards.begin());
        std::vector<uint8_t> record = Play(message);
        record[5 + 45] = d.cards[5];
        table->Send(drawer, record);
        EXPECT_EQ(Actor(), drawer) << d.what;
        EXPECT_EQ(table->Dealer()->State().seats[table->SeatOf(drawer)].cards, held) << d.what;
    }
    ExpectBalanced();
}

// A player may bring part of the account to the table: the seat plays with that much, every
// client hears it, and the rest stays off the table while the hands go on. No figure beyond
// what is in play, nor none at all, changes a bank.
TEST_F(PokerTableDealerTest, APartialBankBringsPartOfTheAccountToTheTable)
{
    Make("5-Card Draw $100");
    SeatBots(2);
    table->Pass(++now, true);
    const int32_t seat = table->SeatOf(0);
    const auto partial = [&](int32_t bank)
    {
        Send(0, PokerPlayMessage{.code = PokerPlayMessage::PartialBank, .first = bank});
        table->Pass(++now, true);
    };
    struct Case
    {
        int32_t sent;
        int32_t bank;
        uint8_t partialBank;
    };
    const Case kCases[] = {
        {0, 5000, 0},    {-100, 5000, 0}, {5001, 5000, 0}, {2'147'483'647, 5000, 0},
        {1000, 1000, 1}, {3000, 1000, 1}, {0, 1000, 1},    {1000, 1000, 1},
    };
    for (const Case& c : kCases)
    {
        partial(c.sent);
        const PokerSeatRecord& server = table->Dealer()->State().seats[seat];
        EXPECT_EQ(server.bank, c.bank) << c.sent;
        EXPECT_EQ(server.partialBank, c.partialBank) << c.sent;
        for (int32_t b = 0; b < 2; ++b)
        {
            EXPECT_EQ(table->Bot(b).Mirror().Seat(seat).bank, c.bank) << c.sent << " " << b;
            EXPECT_EQ(table->Bot(b).Mirror().Seat(seat).partialBank, c.partialBank) << c.sent;
        }
        EXPECT_EQ(Balance(0), 5000 * 100) << c.sent;
    }
    // The hands move the table's bank and the account alike; the part held back stays.
    ASSERT_TRUE(PlayUntil([&] { return table->Dealer()->HandsPlayed() >= 20; }));
    Silence();
    const int32_t bank = table->Dealer()->State().seats[seat].bank;
    EXPECT_EQ(table->Bot(0).Mirror().Own().bank, bank);
    EXPECT_EQ(Balance(0), (int64_t{bank} + 4000) * 100);
    ExpectBalanced();
}

// Seats that fall silent check when they may, fold when they must and stand pat; a player who
// leaves folds; the hand is settled on the books to the dollar.
TEST_F(PokerTableDealerTest, SilentSeatsCheckFoldAndStandPat)
{
    AnteTwo();
    const int32_t first = Actor();
    const int32_t other = 1 - first;
    // Both check on the clock, both stand pat on the clock.
    ASSERT_TRUE(PlayUntil(
        [&] { return table->Dealer()->State().header.phase == PokerTableHeader::kDiscarding; },
        true));
    const auto cards = table->Dealer()->State().seats[table->SeatOf(first)].cards;
    ASSERT_TRUE(PlayUntil(
        [&] { return table->Dealer()->State().header.phase == PokerTableHeader::kBetting; }, true));
    EXPECT_EQ(table->Dealer()->State().seats[table->SeatOf(first)].cards, cards);
    ASSERT_TRUE(PlayUntil([&] { return Actor() == first; }, true));
    Send(first, Bet(PokerPlayMessage::kOpen, 100));
    // The other owes a call and folds on the clock: the first takes both antes.
    ASSERT_TRUE(PlayUntil([&] { return table->Dealer()->IsBetweenHands(); }, true));
    EXPECT_EQ(table->Bot(first).Showdowns(), 1);
    EXPECT_EQ(Balance(first), (5000 + 20) * 100);
    EXPECT_EQ(Balance(other), (5000 - 20) * 100);
    EXPECT_EQ(table->Dealer()->State().seats[table->SeatOf(other)].status,
              PokerSeatRecord::kFolded);
    ExpectBalanced();
}

// A seat that does not ante in time sits the hand out, and the clock that closed the antes
// answers for nobody else: the first bettor is still asked.
TEST_F(PokerTableDealerTest, ASeatSilentAtTheAnteSitsOutAndTheHandGoesOn)
{
    Make("5-Card Draw $100");
    SeatBots(3);
    ASSERT_TRUE(WaitFor(table->SeatOf(0)));
    // The silent seat comes first, so that the closing of its ante comes before the bettor's seat.
    for (int32_t n = 1; n < 3; ++n)
        Send(n, PokerPlayMessage{.code = PokerPlayMessage::Ante, .first = 1});
    table->Pass(now += kTurnMs, true);
    const PokerTableState& state = table->Dealer()->State();
    ASSERT_EQ(state.header.phase, PokerTableHeader::kBetting);
    EXPECT_EQ(state.seats[table->SeatOf(0)].status, PokerSeatRecord::kSittingOut);
    const int32_t first = Actor();
    ASSERT_GE(first, 0);
    EXPECT_EQ(state.seats[table->SeatOf(first)].lastBetKind, PokerSeatRecord::kNoBetKind);
    EXPECT_EQ(Balance(first), (5000 - 20) * 100);
    EXPECT_EQ(Balance(0), 5000 * 100);
}

TEST_F(PokerTableDealerTest, APlayerWhoLeavesFoldsAndHisStakeStaysInThePot)
{
    Make("5-Card Draw $100");
    SeatBots(3);
    ASSERT_TRUE(WaitFor(table->SeatOf(0)));
    for (int32_t n = 0; n < 3; ++n)
        Send(n, PokerPlayMessage{.code = PokerPlayMessage::Ante, .first = 1});
    const int32_t first = Actor();
    Send(first, Bet(PokerPlayMessage::kOpen, 100));
    const int32_t leaver = Actor();
    table->Leave(leaver);
    // The two left check and call their way to the showdown on the clock and by hand.
    ASSERT_TRUE(PlayUntil(
        [&] { return table->Dealer()->IsBetweenHands() || Actor() >= 0 && Actor() != first; },
        true));
    if (!table->Dealer()->IsBetweenHands())
        Send(Actor(), Bet(PokerPlayMessage::kCall, 100));
    ASSERT_TRUE(PlayUntil([&] { return table->Dealer()->IsBetweenHands(); }, true));
    EXPECT_EQ(Balance(leaver), (5000 - 20) * 100);
    int64_t total = 0;
    for (int32_t n = 0; n < 3; ++n)
        total += Balance(n);
    EXPECT_EQ(total, 3 * 5000 * 100);
    ExpectBalanced();
}
} // namespace
