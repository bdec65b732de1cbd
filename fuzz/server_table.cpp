// Records of every kind and size from the seats of a blackjack table, with the clock jumping as
// the input says: nothing may crash, no money appears or vanishes, and no account goes below zero.
#include "fuzz/FuzzBooks.h"
#include "outside/server/TableDesk.h"
#include "tools/netbot/BotTable.h"

// A few records are enough to reach every state of the table; more would only make each input
// slower. Records that arrive in the same millisecond are one step of the table, as at the
// server; after the last, the clock runs on a few steps, so that the rounds left open go on.
constexpr size_t kMostInput = 128;
constexpr int32_t kClosingPasses = 3;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    size = std::min(size, kMostInput);
    Accounts& books = FuzzBooks();
    BotTable table(books, BjTableDealer::Settings{50, 3});
    // Two bots keep rounds going; the input speaks for two more seats.
    table.Seat(BjSeatBot(1, BjSeatBot::Manner::Valid));
    table.Seat(BjSeatBot(2, BjSeatBot::Manner::Valid));
    const int32_t first = table.Seat(BjSeatBot(3, BjSeatBot::Manner::Valid));
    table.Seat(BjSeatBot(4, BjSeatBot::Manner::Valid));
    uint64_t now = 1;
    size_t at = 0;
    while (at + 4 <= size)
    {
        const int32_t seat = first + data[at] % 2;
        const uint8_t kind = data[at + 1];
        const size_t length = std::min<size_t>(data[at + 2] * 4, size - at - 4);
        const uint8_t elapsed = data[at + 3];
        now += elapsed;
        const std::span<const uint8_t> body(data + at + 4, length);
        at += 4 + length;
        table.Send(seat, TableDesk::Record(50, kind, body));
        if (elapsed != 0)
            table.Pass(now, false);
    }
    for (int32_t pass = 0; pass < kClosingPasses; ++pass)
        table.Pass(now += 10);
    const Accounts::Audit audit = books.Check();
    Require(audit.balanced);
    for (int32_t n = 0; n < 4; ++n)
        Require(books.Balance(BotTable::UserOf(n)) >= 0);
    return 0;
}
