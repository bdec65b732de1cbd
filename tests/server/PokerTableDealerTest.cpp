#include "outside/server/PokerTableDealer.h"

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
    }

    void SeatBots(int32_t count, const std::string& bank = "5000")
    {
        for (int32_t n = 0; n < count; ++n)
            table->Seat(PokerSeatBot(100 + static_cast<uint32_t>(n)), bank);
        bots = count;
    }

    int64_t Balance(int32_t n) const { return books.Balance(PokerBotTable::UserOf(n)); }

    std::unique_ptr<PokerBotTable> table;
    int32_t bots = 0;
    uint64_t now = 1;
};

// Eight bots play hundreds of hands at draw and lowball tables: after each showdown every
// client's mirror is the server's table, each last bank is the player's account and the books
// balance; small banks bring all-ins and side pots.
TEST_F(PokerTableDealerTest, BotsPlayManyHandsAndEveryMirrorIsTheServersTable)
{
    struct Case
    {
        const char* table;
        const char* bank;
    };
    constexpr Case kCases[] = {
        {"5-Card Draw $100", "5000"},
        {"5-Card Draw Lowball $25", "5000"},
        {"5-Card Draw $2,500", "5000"},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.table);
        Make(c.table);
        SeatBots(8, c.bank);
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
} // namespace
