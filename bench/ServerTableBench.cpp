// Rounds of on-line blackjack at the game server's own table: four bots in one process betting,
// playing and being settled on real books in a scratch folder, each stake and each settlement a
// transaction written through to the disk. Figure: rounds per second. The run is a fixed number
// of rounds at the lowest stakes, which the bots' grants last through.

#include "bench/BenchBooks.h"
#include "tools/netbot/BotTable.h"

#include <benchmark/benchmark.h>

namespace
{
void ServerTableRounds(benchmark::State& state)
{
    BenchBooks scratch(state);
    if (!scratch.IsOpen())
        return;
    Accounts& books = scratch.Books();
    {
        BotTable table(books, BjTableDealer::Settings{1000, 7}, "Blackjack $25");
        for (uint32_t seed = 0; seed < 4; ++seed)
            table.Seat(BjSeatBot(seed, BjSeatBot::Manner::Valid));
        uint64_t now = 1;
        int64_t rounds = 0;
        for (auto _ : state)
        {
            const int32_t before = table.Dealer()->RoundsPlayed();
            for (const uint64_t end = now + 100000; table.Dealer()->RoundsPlayed() == before;)
                if (table.Pass(++now), now > end)
                {
                    state.SkipWithError("the table stalled");
                    break;
                }
            ++rounds;
        }
        state.counters["rounds/s"] =
            benchmark::Counter(double(rounds), benchmark::Counter::kIsRate);
    }
}
BENCHMARK(ServerTableRounds)->Unit(benchmark::kMillisecond)->Iterations(2000)->UseRealTime();
} // namespace
