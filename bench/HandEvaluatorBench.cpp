#include "games/poker/table/CardSet.h"
#include "games/poker/table/HandBuffer.h"
#include "games/poker/table/UnseenCards.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <random>
#include <vector>

namespace
{
// Enough hands that the branch predictor cannot learn the sequence; a power of two, so that the
// loop steps through them without a division.
constexpr size_t kHands = 4096;

// The evaluator's figures differ many times over between builds: the report names its build.
const bool kBuildNamed = []
{
    benchmark::AddCustomContext("build", TAVRIN_BUILD_TYPE);
    return true;
}();

// Hands of distinct cards dealt from shuffled decks.
std::vector<CardSet> DealHands(int size, bool withWildCards)
{
    std::mt19937 random(20240611);
    std::array<CardByte, 52> deck;
    for (int number = 0; number < 52; ++number)
        deck[number] = CardByte::FromCardNumber(number);
    std::vector<CardSet> hands(kHands);
    for (CardSet& hand : hands)
    {
        std::shuffle(deck.begin(), deck.end(), random);
        for (int i = 0; i < size; ++i)
            hand.Add(withWildCards && i == 0 ? CardByte(CardByte::Wild) : deck[i]);
    }
    return hands;
}

void Evaluate(benchmark::State& state, int size, const HandSwitches& switches, bool withWildCards)
{
    const std::vector<CardSet> hands = DealHands(size, withWildCards);
    size_t next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(hands[next].Evaluate(switches));
        next = (next + 1) & (kHands - 1);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_HighHand5(benchmark::State& state)
{
    Evaluate(state, 5, HandSwitches::HighHand, false);
}

void BM_HighHand7(benchmark::State& state)
{
    Evaluate(state, 7, HandSwitches::HighHand, false);
}

void BM_HighHand7WithWildCard(benchmark::State& state)
{
    Evaluate(state, 7, HandSwitches::HighHand, true);
}

// The look-ahead's walk: five known cards completed by every two of the 47 unseen, in the order
// the analysis takes them, a few deals in turn. Items are evaluations.
void BM_HighHand7Completions(benchmark::State& state)
{
    const std::vector<CardSet> hands = DealHands(5, false);
    constexpr size_t kDeals = 16;
    int64_t evaluations = 0;
    size_t next = 0;
    for (auto _ : state)
    {
        HandBuffer hand(hands[next]);
        const UnseenCards unseen(UnseenCards::DeckWithout(hands[next]));
        unseen.ForEachChoice(2, hand.Tail(),
                             [&]
                             {
                                 benchmark::DoNotOptimize(hand.High(2));
                                 ++evaluations;
                             });
        next = (next + 1) % kDeals;
    }
    state.SetItemsProcessed(evaluations);
}

// 2^20 seven-card hands of distinct cards drawn by a 64-bit Mersenne twister seeded 1, card k of
// rank k / 4 and suit k % 4, ranked in turn and their values summed: the usual measure of the
// open evaluators. One iteration is one pass over all of them.
void BM_HighHand7RandomDeals(benchmark::State& state)
{
    constexpr int kDeals = 1 << 20;
    std::mt19937_64 random(1);
    std::vector<std::array<CardByte, 7>> hands(kDeals);
    for (std::array<CardByte, 7>& hand : hands)
    {
        uint64_t used = 0;
        for (int dealt = 0; dealt < 7;)
        {
            const unsigned k = random() % 52;
            if (used >> k & 1)
                continue;
            used |= uint64_t{1} << k;
            hand[dealt++].Compose(static_cast<uint8_t>(k / 4),
                                  static_cast<uint8_t>(CardByte::Clubs * (1 + k % 4)));
        }
    }
    unsigned sum = 0;
    for (auto _ : state)
    {
        for (const std::array<CardByte, 7>& hand : hands)
            sum += HandEvaluator::Evaluate(hand.data(), 7, HandSwitches::HighHand).Packed();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kDeals);
}

void BM_AceToFiveLow5(benchmark::State& state)
{
    Evaluate(state, 5, HandSwitches::AceToFiveLow, false);
}

void BM_AceToFiveLow7(benchmark::State& state)
{
    Evaluate(state, 7, HandSwitches::AceToFiveLow, false);
}

void BM_BestFiveCards7(benchmark::State& state)
{
    const std::vector<CardSet> hands = DealHands(7, false);
    size_t next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(hands[next].BestFiveCards(HandSwitches::HighHand));
        next = (next + 1) & (kHands - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
} // namespace

BENCHMARK(BM_HighHand5);
BENCHMARK(BM_HighHand7);
BENCHMARK(BM_HighHand7WithWildCard);
BENCHMARK(BM_HighHand7Completions);
BENCHMARK(BM_HighHand7RandomDeals)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AceToFiveLow5);
BENCHMARK(BM_AceToFiveLow7);
BENCHMARK(BM_BestFiveCards7);
