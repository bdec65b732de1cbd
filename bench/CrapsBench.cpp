#include "games/craps/CrapsRules.h"

#include <array>
#include <benchmark/benchmark.h>
#include <random>

namespace
{

constexpr size_t kRolls = 4096;

// Rolls of one table resolved over all 84 areas: each area decides its kind and sets its odds,
// as the settlement does seat after seat.
void ResolveRolls(benchmark::State& state)
{
    std::mt19937 random(20261219);
    std::uniform_int_distribution<int32_t> die(1, 6);
    std::array<CrapsRules::Roll, kRolls> rolls;
    int32_t point = 0;
    for (CrapsRules::Roll& roll : rolls)
    {
        roll = CrapsRules::Roll{die(random), die(random), point, false};
        point = CrapsRules::PointAfterRoll(roll);
    }
    size_t next = 0;
    for (auto _ : state)
    {
        const CrapsRules::Roll& roll = rolls[next];
        for (int area = 0; area < CrapsRules::kAreaCount; ++area)
        {
            const int32_t kind = CrapsRules::GetAreaLayout(area).kind;
            benchmark::DoNotOptimize(CrapsRules::Decide(kind, roll));
            benchmark::DoNotOptimize(CrapsRules::PayoutOdds(kind, roll));
        }
        next = (next + 1) & (kRolls - 1);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(ResolveRolls);
