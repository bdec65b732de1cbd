// Measures blackjack's house edge by playing the chart with flat bets under the on-line rules,
// and prints it with its standard error.
//
//   tavrin_bj_edge [--hands N] [--seed S] [--seats K]
//
// N hands (10 million unless given), played by K seats (1 unless given: more seats share the
// dealer's cards, which widens the error for the same hands) from a shoe shuffled
// by its generator from S (1 unless given).

#include "games/blackjack/Bj.h"
#include "tools/bjedge/BjEdgeSimulator.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr int64_t kDefaultHands = 10'000'000;

bool ReadNumber(const char* text, int64_t low, int64_t high, int64_t& value)
{
    char* end = nullptr;
    const long long number = std::strtoll(text, &end, 10);
    if (end == text || *end != 0 || number < low || number > high)
        return false;
    value = number;
    return true;
}

void PrintRules(const BjRules& rules)
{
    std::printf("rules: %d decks, reshuffled at %.0f%% of the shoe; the dealer %s soft 17 and "
                "looks for a natural under an ace or a ten; double on any two cards%s; split to "
                "%d hands%s; %s surrender; a natural pays %d to %d; insurance never taken\n",
                rules.decks, rules.shufflePoint, rules.hitsSoft17 ? "hits" : "stands on",
                rules.doubleAfterSplit ? ", also after a split" : "", rules.splitting + 1,
                rules.resplitAces ? ", aces too" : "", rules.surrender ? "late" : "no",
                Bj::kNaturalOddsWon, Bj::kNaturalOddsStaked);
}
} // namespace

int main(int argc, char** argv)
{
    int64_t hands = kDefaultHands;
    int64_t seed = 1;
    int64_t seats = 1;
    for (int i = 1; i < argc; ++i)
    {
        const bool hasValue = i + 1 < argc;
        const bool ok =
            hasValue && ((std::strcmp(argv[i], "--hands") == 0 &&
                          ReadNumber(argv[i + 1], 1, INT64_MAX, hands)) ||
                         (std::strcmp(argv[i], "--seed") == 0 &&
                          ReadNumber(argv[i + 1], 1, UINT32_MAX, seed)) ||
                         (std::strcmp(argv[i], "--seats") == 0 &&
                          ReadNumber(argv[i + 1], 1, BjEdgeSimulator::kMostSeats, seats)));
        if (!ok)
        {
            std::fprintf(stderr, "usage: %s [--hands N] [--seed S] [--seats 1-4]\n", argv[0]);
            return 2;
        }
        ++i;
    }
    BjEdgeSimulator simulator(static_cast<uint32_t>(seed), static_cast<int32_t>(seats));
    PrintRules(simulator.GetRules());
    const auto start = std::chrono::steady_clock::now();
    simulator.Play(hands);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const BjEdgeSimulator::Tally& tally = simulator.GetTally();
    std::printf("house edge %.4f%% +- %.4f%% (one standard error) over %lld hands in %lld rounds, "
                "seats: %lld, seed: %lld, %.1f s\n",
                100 * tally.Edge(), 100 * tally.Error(), static_cast<long long>(tally.hands),
                static_cast<long long>(tally.rounds), static_cast<long long>(seats),
                static_cast<long long>(seed), took.count());
    return 0;
}
