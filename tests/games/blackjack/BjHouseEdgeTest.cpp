#include "tests/games/blackjack/BjTableFixture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace
{
using bj_table::BjTableTest;
using bj_table::RoundWatcher;

#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
constexpr int64_t kHands = 40'000;
#else
constexpr int64_t kHands = 4'000;
#endif
// For six decks reshuffled at half the shoe, the dealer standing on soft 17 and peeking, double
// on any two cards and after a split, four hands, aces resplit, late surrender and 3 to 2.
constexpr double kPublishedEdge = 0.0026;

// The four computer seats play the chart through the real table, each betting by the count
// and its style, and every round each seat's bank must change as its hands say. Weighing each
// hand's result by its own bet gives what flat bets would have won, so the house edge per hand
// must lie near the published figure; its standard error is taken over rounds, since the seats
// share the dealer's hand. The edge itself is measured to a tenth of a point by the simulator
// (tavrin_bj_edge); this run checks the table that plays it. TAVRIN_HOUSE_EDGE_HANDS asks for
// a longer run.
TEST_F(BjTableTest, SeatsAreSettledByTheirHandsAndTheEdgePerHandIsNearThePublishedFigure)
{
    const char* asked = std::getenv("TAVRIN_HOUSE_EDGE_HANDS");
    const int64_t hands = asked ? std::atoll(asked) : kHands;
    Casino();
    constexpr std::pair<int32_t, uint8_t> kRules[] = {
        {BjRules::kDecksByte, 6},
        {BjRules::kShuffleByte, 50},
        {BjRules::kInsuranceByte, 0},
        {BjRules::kSurrenderByte, 1},
        {BjRules::kHitsSoft17Byte, 0},
        {BjRules::kSplittingByte, BjRules::kSplitThrice},
        {BjRules::kDoubleAfterSplitByte, 1},
        {BjRules::kResplitAcesByte, 1},
        {BjRules::kDoubleRuleByte, BjRules::kDoubleAnything},
        {BjRules::kDealerVoiceByte, 0}};
    for (auto [offset, value] : kRules)
        SetRuleByte(offset, value);
    EnterTable();
    RoundWatcher watcher(Table());
    double sum = 0;
    double squares = 0;
    int64_t rounds = 0;
    double previousWon = 0;
    while (watcher.hands < hands)
    {
        RunOneFrame(*game);
        if (!watcher.Frame(State()))
            continue;
        int64_t expected = 0;
        int64_t actual = 0;
        ASSERT_EQ(watcher.FirstWrongSeat(expected, actual), -1);
        const double roundNet = watcher.betsWon - previousWon;
        previousWon = watcher.betsWon;
        sum += roundNet;
        squares += roundNet * roundNet;
        ++rounds;
    }
    ASSERT_GT(rounds, 1);
    const double mean = sum / rounds;
    const double deviation = std::sqrt((squares - rounds * mean * mean) / (rounds - 1));
    const double handsPerRound = static_cast<double>(watcher.hands) / rounds;
    const double edge = -mean / handsPerRound;
    const double error = deviation / std::sqrt(static_cast<double>(rounds)) / handsPerRound;
    std::printf("house edge %.4f%% +- %.4f%% over %lld hands in %lld rounds\n", 100 * edge,
                100 * error, static_cast<long long>(watcher.hands), static_cast<long long>(rounds));
    EXPECT_NEAR(edge, kPublishedEdge, 4 * error);
}
} // namespace
