/*
 * Measures how long PaigowAI takes to split a seven-card hand into its high and low parts. The
 * hands are dealt before the timed loop, so the shuffling stays out of the figure.
 */
#include "games/paigow/PaigowAI.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace
{
// Enough hands in turn that no one hand's branches are learned.
constexpr size_t kHands = 4096;

std::vector<std::array<PaigowCode, 7>> MakeHands()
{
    std::vector<PaigowCode> deck;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank)
            deck.push_back(PaigowMakeCode(rank, suit));
    deck.push_back(kPaigowJoker);
    // The fixed seed gives one build the same hands on every run, which keeps its timings
    // comparable.
    std::mt19937 random(20261219);
    std::vector<std::array<PaigowCode, 7>> hands(kHands);
    for (auto& hand : hands)
    {
        // All 53 cards are shuffled again for each hand, so a card can return in another hand but
        // not twice in one.
        std::shuffle(deck.begin(), deck.end(), random);
        std::copy(deck.begin(), deck.begin() + 7, hand.begin());
    }
    return hands;
}

void BM_PaigowHouseWay(benchmark::State& state)
{
    const auto hands = MakeHands();
    PaigowAI expert;
    size_t next = 0;
    for (auto _ : state)
    {
        PaigowCode high = 0;
        PaigowCode low = 0;
        expert.SetHouseWay(hands[next].data(), high, low);
        benchmark::DoNotOptimize(high);
        benchmark::DoNotOptimize(low);
        next = (next + 1) % kHands;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaigowHouseWay);
} // namespace
