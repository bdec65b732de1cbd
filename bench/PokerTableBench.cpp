// Hands of on-line draw poker at the game server's own table: eight bots in one process anteing,
// betting and drawing through the clients' mirrors, settled on real books in a scratch folder,
// each stake and each settlement a transaction written through to the disk. Figure: hands per
// second, at the lowest stakes, which the bots' grants last through.

#include "bench/BenchBooks.h"
#include "tools/netbot/PokerBotTable.h"

#include <benchmark/benchmark.h>

namespace
{
void PokerTableHands(benchmark::State& state)
{
    BenchBooks scratch(state);
    if (!scratch.IsOpen())
        return;
    Accounts& books = scratch.Books();
    {
        PokerBotTable table(books, PokerTableDealer::Settings{1000, 7, 0}, "5-Card Draw $25");
        for (uint32_t seed = 0; seed < 8; ++seed)
            table.Seat(seed);
        uint64_t now = 1;
        int64_t hands = 0;
        for (auto _ : state)
        {
            const int32_t before = table.Dealer()->HandsPlayed();
            for (const uint64_t end = now + 100000; table.Dealer()->HandsPlayed() == before;)
                if (table.Pass(++now), now > end)
                {
                    state.SkipWithError("the table stalled");
                    break;
                }
            ++hands;
        }
        state.counters["hands/s"] = benchmark::Counter(double(hands), benchmark::Counter::kIsRate);
    }
}
BENCHMARK(PokerTableHands)->Unit(benchmark::kMillisecond)->Iterations(1000)->UseRealTime();
} // namespace
