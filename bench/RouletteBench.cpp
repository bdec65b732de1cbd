#include "games/roulette/RouletteRules.h"

#include <array>
#include <benchmark/benchmark.h>
#include <random>

namespace
{

// Spins settled over the 158 spots for the four seats: each seat's bet on every spot is looked
// up in the winning row and paid or lost.
void SettleSpins(benchmark::State& state)
{
    std::mt19937 random(20261219);
    std::array<int32_t, 4096> numbers;
    for (int32_t& number : numbers)
        number = static_cast<int32_t>(random() % RouletteRules::kNumberCount);
    size_t next = 0;
    for (auto _ : state)
    {
        int64_t net = 0;
        for (int seat = 0; seat < 4; ++seat)
        {
            for (int spot = 0; spot < RouletteRules::kSpotCount; ++spot)
            {
                net +=
                    RouletteRules::SpotWins(spot, numbers[next]) ? RouletteRules::Payout(spot) : -1;
            }
        }
        benchmark::DoNotOptimize(net);
        next = (next + 1) & (numbers.size() - 1);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(SettleSpins);
