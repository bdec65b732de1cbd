/*
 * Times the CardSet analyses for hold'em, stud, Omaha and criss-cross hands, one analysis an
 * iteration. Each benchmark has MakeDeals prepare its deals first, then passes them to Run with a
 * lambda that makes the one call being measured. Run walks the deals in a circle inside the timed
 * loop, so shuffling and dealing stay out of the figures. The lambdas only read the shared deals
 * and keep their results in locals, handing one to DoNotOptimize so that the work is not
 * discarded.
 */
#include "games/poker/table/CardMask.h"
#include "games/poker/table/CardSet.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace
{
// A few deals in turn, so that no one hand's branches are learned.
constexpr size_t kDeals = 16;

// The three sets never share a card, and unseen leaves out the cards of all three. A set the
// analysis has no use for is dealt with size 0 and stays empty.
struct Deal
{
    CardSet hole;
    CardSet board;
    CardSet opponent;
    CardMask unseen;
};

std::vector<Deal> MakeDeals(int holeSize, int boardSize, int opponentSize)
{
    // The fixed seed repeats the same shuffles on every call, whatever the sizes, so benchmarks
    // asking for the same sizes analyse identical deals.
    std::mt19937 random(20261219);
    std::array<CardByte, 52> deck;
    for (int number = 0; number < 52; ++number)
        deck[number] = CardByte::FromCardNumber(number);
    std::vector<Deal> deals(kDeals);
    for (Deal& deal : deals)
    {
        // The deck is not put back in order between deals: shuffling any order of the 52 cards
        // still leaves each card there once.
        std::shuffle(deck.begin(), deck.end(), random);
        int next = 0;
        // All three takes advance the same next, which keeps the sets apart: sizes 4, 3 and 2 use
        // deck[0] to deck[3], deck[4] to deck[6], then deck[7] and deck[8]. Nothing checks the end
        // of the deck, so the sizes must total at most 52.
        auto take = [&](CardSet& set, int size)
        {
            for (int i = 0; i < size; ++i)
                set.Add(deck[next++]);
        };
        take(deal.hole, holeSize);
        take(deal.board, boardSize);
        take(deal.opponent, opponentSize);
        // Filling must come before the removals, as it would bring the dealt cards back.
        deal.unseen.Fill();
        deal.unseen.RemoveCards(deal.hole);
        deal.unseen.RemoveCards(deal.board);
        deal.unseen.RemoveCards(deal.opponent);
    }
    return deals;
}

template <typename Analyze>
void Run(benchmark::State& state, const std::vector<Deal>& deals, Analyze analyze)
{
    size_t next = 0;
    for (auto _ : state)
    {
        analyze(deals[next]);
        // Wraps from 15 to 0.
        next = (next + 1) % kDeals;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_HoldemHandOnTheFlop(benchmark::State& state)
{
    Run(state, MakeDeals(2, 3, 0),
        [](const Deal& deal)
        {
            uint32_t losses, ties, wins;
            deal.hole.AnalyzeHoldemHand(deal.board, losses, ties, wins, 0);
            benchmark::DoNotOptimize(wins);
        });
}

void BM_HoldemDrawsOnTheFlop(benchmark::State& state)
{
    Run(state, MakeDeals(2, 3, 0),
        [](const Deal& deal)
        {
            uint32_t big, better, same, none;
            deal.hole.AnalyzeHoldemDraws(deal.board, big, better, same, none);
            benchmark::DoNotOptimize(none);
        });
}

void BM_StudHandOnFifthStreet(benchmark::State& state)
{
    Run(state, MakeDeals(5, 0, 0),
        [](const Deal& deal)
        {
            CardSet::CategoryCounts outs;
            deal.hole.AnalyzeStudHand(deal.unseen, outs);
            benchmark::DoNotOptimize(outs);
        });
}

void BM_FiveCardStudFromTwoCards(benchmark::State& state)
{
    Run(state, MakeDeals(2, 0, 0),
        [](const Deal& deal)
        {
            CardSet::CategoryCounts outs;
            deal.hole.AnalyzeFiveCardStudHand(deal.unseen, outs);
            benchmark::DoNotOptimize(outs);
        });
}

void BM_StudHiLoThreeHidden(benchmark::State& state)
{
    Run(state, MakeDeals(4, 0, 4),
        [](const Deal& deal)
        {
            CardSet::SplitCounts outs;
            deal.hole.AnalyzeStudHiLo(deal.unseen, deal.opponent, 3, outs);
            benchmark::DoNotOptimize(outs);
        });
}

void BM_OmahaHandOnTheFlop(benchmark::State& state)
{
    Run(state, MakeDeals(4, 3, 0),
        [](const Deal& deal)
        {
            uint32_t losses, ties, wins;
            deal.hole.AnalyzeOmahaHand(deal.board, losses, ties, wins, true);
            benchmark::DoNotOptimize(wins);
        });
}

void BM_OmahaLowHandOnTheFlop(benchmark::State& state)
{
    Run(state, MakeDeals(4, 3, 0),
        [](const Deal& deal)
        {
            uint32_t losses, ties, wins;
            // Same deals as the benchmark above; only this last argument differs, so the two
            // figures compare directly.
            deal.hole.AnalyzeOmahaHand(deal.board, losses, ties, wins, false);
            benchmark::DoNotOptimize(wins);
        });
}

void BM_OmahaHiLoDrawsOnTheFlop(benchmark::State& state)
{
    Run(state, MakeDeals(4, 3, 0),
        [](const Deal& deal)
        {
            CardSet::DrawCounts outs;
            CardSet::LowDrawCounts low;
            deal.hole.AnalyzeOmahaHiLoDraws(deal.board, low, outs);
            benchmark::DoNotOptimize(outs);
        });
}

void BM_CrissCrossHand(benchmark::State& state)
{
    Run(state, MakeDeals(4, 3, 2),
        [](const Deal& deal)
        {
            CardSet::CrissCrossCounts outs;
            // Both hand values are constants, the same for every deal; only the cards vary.
            deal.hole.AnalyzeCrissCrossHand(HandValue(0x18, 0x7431), HandValue(0x1E, 0), deal.board,
                                            deal.opponent, outs);
            benchmark::DoNotOptimize(outs);
        });
}
} // namespace

BENCHMARK(BM_HoldemHandOnTheFlop);
BENCHMARK(BM_HoldemDrawsOnTheFlop);
BENCHMARK(BM_StudHandOnFifthStreet);
BENCHMARK(BM_FiveCardStudFromTwoCards);
BENCHMARK(BM_StudHiLoThreeHidden);
BENCHMARK(BM_OmahaHandOnTheFlop);
BENCHMARK(BM_OmahaLowHandOnTheFlop);
BENCHMARK(BM_OmahaHiLoDrawsOnTheFlop);
BENCHMARK(BM_CrissCrossHand);
