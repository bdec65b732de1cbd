// The video poker machines' exact return and their advisor. Figures: seconds to compute one
// machine's return over every deal and hold (a 52-card and a 53-card machine), and advice calls
// a second on each group of machines.

#include "games/machines/VPBestHandAI.h"
#include "tools/vpreturn/VPReturnCalculator.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <numeric>
#include <random>
#include <vector>

namespace
{
// Enough hands that the branch predictor cannot learn the sequence; a power of two.
constexpr size_t kHands = 4096;

void BM_VPExactReturn(benchmark::State& state)
{
    const auto kind = static_cast<MachineKind>(state.range(0));
    for (auto _ : state)
    {
        VPReturnCalculator calculator(kind);
        calculator.BuildTables();
        calculator.Run();
        benchmark::DoNotOptimize(calculator.FiveCoins().optimal);
    }
}
BENCHMARK(BM_VPExactReturn)->Arg(0)->Arg(10)->Unit(benchmark::kSecond)->Iterations(1);

void BM_VPChooseHolds(benchmark::State& state)
{
    const auto kind = static_cast<MachineKind>(state.range(0));
    std::mt19937 random(20261219);
    std::vector<int32_t> deck(static_cast<size_t>(VPKinds::DeckSize(kind)));
    std::iota(deck.begin(), deck.end(), 0);
    std::vector<VPHandCards> hands(kHands);
    for (VPHandCards& hand : hands)
    {
        std::shuffle(deck.begin(), deck.end(), random);
        for (int32_t i = 0; i < 5; ++i)
            hand.AddSorted(VPReturnCalculator::CardOf(deck[i]));
    }
    VPBestHandAI advisor;
    size_t next = 0;
    for (auto _ : state)
    {
        advisor.ChooseHolds(kind, hands[next]);
        benchmark::DoNotOptimize(advisor.GetAdvice());
        next = (next + 1) & (kHands - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
// One kind of each group of rule lists: high pair, deuces, joker, deuces and joker.
BENCHMARK(BM_VPChooseHolds)->Arg(0)->Arg(5)->Arg(8)->Arg(10);
} // namespace
