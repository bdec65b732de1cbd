#include "games/blackjack/BjAI.h"

#include <array>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace
{
// Enough asks that the branch predictor cannot learn them; a power of two, so that the loop steps
// through them without a division.
constexpr size_t kAsks = 4096;

struct Ask
{
    BjAI::Cards dealer;
    BjAI::Cards player;
    int32_t cards;
};

// Two or three cards for the seat against a dealer's two, drawn from a six-deck shoe's ranks.
std::vector<Ask> MakeAsks()
{
    std::mt19937 random(20261219);
    std::uniform_int_distribution<int> rank(0, 12);
    std::uniform_int_distribution<int> extra(0, 3);
    std::vector<Ask> asks(kAsks);
    for (Ask& ask : asks)
    {
        ask.dealer.fill(BjAI::kNoCard);
        ask.player.fill(BjAI::kNoCard);
        ask.dealer[0] = static_cast<uint8_t>(rank(random));
        ask.dealer[1] = static_cast<uint8_t>(rank(random));
        ask.cards = extra(random) == 0 ? 3 : 2;
        for (int32_t i = 0; i < ask.cards; ++i)
            ask.player[i] = static_cast<uint8_t>(rank(random));
    }
    return asks;
}

// What the table does for each computer decision: hand the decision maker the cards, the rules
// and the seat's flags, then ask.
void DecideCalls(benchmark::State& state)
{
    const std::vector<Ask> asks = MakeAsks();
    BjAI ai;
    size_t next = 0;
    int32_t adviceState = 0;
    for (auto _ : state)
    {
        const Ask& ask = asks[next];
        ai.SetHands(ask.dealer, 2, ask.player, ask.cards, false, 1);
        ai.SetRules(true, 3, true, true);
        ai.SetFlags(true, false, true);
        adviceState = 0;
        benchmark::DoNotOptimize(ai.Decide(&adviceState));
        next = (next + 1) & (kAsks - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
} // namespace

BENCHMARK(DecideCalls);
