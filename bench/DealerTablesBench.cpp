// Rounds of on-line craps, roulette and pai gow at the game server's own tables: four bots in
// one process at each, betting and being settled on real books in a scratch folder, every
// settlement a transaction written through to the disk. Figure: rounds per second.

#include "outside/server/Accounts.h"
#include "tools/netbot/GameBotTable.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace
{
void DealerTableRounds(benchmark::State& state, const char* tableName)
{
    char folder[] = "/tmp/tavrin-bench-dealer-XXXXXX";
    if (!mkdtemp(folder))
        return state.SkipWithError("no scratch folder");
    {
        Accounts books;
        std::string error;
        if (!books.Open(folder, error))
            return state.SkipWithError(error.c_str());
        GameBotTable table(books, tableName, 1'000'000, 7);
        for (uint32_t seed = 0; seed < 4; ++seed)
            table.Seat(TableSeatBot(seed));
        uint64_t now = 1;
        int64_t rounds = 0;
        for (auto _ : state)
        {
            const int32_t before = table.Decisions();
            for (const uint64_t end = now + 100000; table.Decisions() == before;)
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
    std::filesystem::remove_all(folder);
}
BENCHMARK_CAPTURE(DealerTableRounds, Craps, "Craps $25")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(500)
    ->UseRealTime();
BENCHMARK_CAPTURE(DealerTableRounds, Roulette, "Roulette $25")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(500)
    ->UseRealTime();
BENCHMARK_CAPTURE(DealerTableRounds, PaiGow, "Pai Gow $25")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(500)
    ->UseRealTime();
} // namespace
