#include "tools/bjedge/BjEdgeSimulator.h"

#include <benchmark/benchmark.h>

namespace
{
// One round of the house-edge simulator at each seat count: the table's shoe, hands and chart
// without its pictures. The suite's million hands, and the long runs by hand, cost this much a
// hand.
void EdgeRounds(benchmark::State& state)
{
    const auto seats = static_cast<int32_t>(state.range(0));
    BjEdgeSimulator simulator(20261227, seats);
    for (auto _ : state)
        benchmark::DoNotOptimize(simulator.PlayRound());
    state.SetItemsProcessed(state.iterations() * seats);
}
BENCHMARK(EdgeRounds)->Arg(1)->Arg(4);
} // namespace
