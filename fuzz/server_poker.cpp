// Records of every kind and size from the seats of a draw poker table, with the clock jumping as
// the input says: nothing may crash, no money appears or vanishes, no account goes below zero,
// and the bots' mirrors never drop a record of the server's.
#include "fuzz/FuzzBooks.h"
#include "outside/server/TableDesk.h"
#include "tools/netbot/PokerBotTable.h"

// A few records are enough to reach every state of the table; more would only make each input
// slower. Records that arrive in the same millisecond are one step of the table, as at the
// server; after the last, the clock runs on a few steps, so that the rounds left open go on.
constexpr size_t kMostInput = 128;
constexpr int32_t kClosingPasses = 3;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    size = std::min(size, kMostInput);
    Accounts& books = FuzzBooks();
    const char* const tables[] = {"5-Card Draw $25", "5-Card Draw Lowball $2500"};
    PokerBotTable table(books, PokerTableDealer::Settings{50, 3, 10}, tables[size % 2]);
    // Two bots keep hands going; the input speaks for two more seats.
    table.Seat(1);
    table.Seat(2);
    const int32_t first = table.Seat(3);
    table.Seat(4);
    uint64_t now = 1;
    size_t at = 0;
    while (at + 4 <= size)
    {
        const int32_t seat = first + data[at] % 2;
        const uint8_t kind = data[at + 1];
        const size_t length = std::min<size_t>(data[at + 2] * 4u, size - at - 4);
        const uint8_t elapsed = data[at + 3];
        now += elapsed;
        const std::span<const uint8_t> body(data + at + 4, length);
        at += 4 + length;
        table.Send(seat, TableDesk::Record(11, kind, body));
        if (elapsed != 0)
            table.Pass(now, false);
    }
    for (int32_t pass = 0; pass < kClosingPasses; ++pass)
        table.Pass(now += 10);
    Require(books.Check().balanced);
    for (int32_t n = 0; n < 4; ++n)
    {
        Require(books.Balance(PokerBotTable::UserOf(n)) >= 0);
        Require(table.Bot(n).Dropped() == 0);
    }
    return 0;
}
