#include "tools/bjedge/BjEdgeSimulator.h"

#include "games/blackjack/BjCard.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

namespace
{
constexpr int kAce = 1;
constexpr int kKing = 13;

// Puts cards of these ranks (1 an ace) at the front of the freshly shuffled shoe, in order.
void Lay(BjDeck& shoe, const std::vector<int>& ranks)
{
    shoe.Shuffle();
    for (int place = 0; place < static_cast<int>(ranks.size()); ++place)
    {
        const int rank = ranks[place] == kAce ? 14 : ranks[place];
        int found = place;
        while (shoe.CardAt(found)->GetRank() != rank)
            ++found;
        kelObject* card = shoe.At(found);
        shoe.SetAt(found, shoe.At(place));
        shoe.SetAt(place, card);
    }
}

// One seat's round from laid cards, dealt the table's way: the seat, the dealer's hole card,
// the seat, the dealer's up-card, then every card drawn in turn.
TEST(BjEdgeSimulator, RoundsPayByTheTableRules)
{
    const struct
    {
        const char* what;
        std::vector<int> cards;
        double net;
    } cases[] = {
        {"a natural is paid 3 to 2", {kAce, 10, kKing, 7}, 1.5},
        {"a natural pushes against the dealer's", {kAce, kAce, kKing, kKing}, 0},
        {"the dealer's natural under his ace takes a 20", {10, kKing, 10, kAce}, -1},
        {"the dealer's natural under his ten takes a 20", {10, kAce, 10, kKing}, -1},
        {"a double on 11 wins twice", {6, 10, 5, 6, 10, 10}, 2},
        {"a double on 11 loses twice", {6, 10, 5, 6, 2, 4}, -2},
        {"16 against a ten surrenders half", {10, 7, 6, 10}, -0.5},
        {"a bust loses and the dealer does not draw", {10, 10, 2, 2, 10}, -1},
        {"the dealer stands on a soft 17", {10, kAce, 8, 6}, 1},
        {"equal totals push", {10, 10, 8, 8}, 0},
        {"split eights, one doubled after the split, against a dealer's bust",
         {8, 10, 8, 6, 3, 10, 10, 10},
         3},
        {"split aces take one card each; 21 on them is no natural",
         {kAce, 10, kAce, 7, kKing, 9},
         2},
        {"aces are split again", {kAce, 10, kAce, 7, kAce, kKing, 9, 5}, 1},
    };
    for (const auto& c : cases)
    {
        BjEdgeSimulator simulator(7, 1);
        Lay(simulator.GetShoe(), c.cards);
        EXPECT_DOUBLE_EQ(simulator.PlayRound(), c.net) << c.what;
        EXPECT_EQ(simulator.GetShoe().GetNextCard(), static_cast<int32_t>(c.cards.size()))
            << c.what;
    }
}

// The house edge of the chart at flat bets under the on-line rules (six decks reshuffled at
// half the shoe, the dealer standing on soft 17 and peeking, double on any two cards and after
// a split, four hands, aces resplit, late surrender, 3 to 2) is published as 0.26% to 0.29%. A
// million hands pin it within about half a point: a natural paid 6 to 5 moves it 1.4 points,
// a dealer hitting soft 17 or drawing on a hard 17 more.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
constexpr int64_t kHands = 1'000'000;
#else
constexpr int64_t kHands = 200'000;
#endif
constexpr double kPublishedEdge = 0.00275;

TEST(BjEdgeSimulator, HouseEdgeOfTheChartMatchesThePublishedFigure)
{
    BjEdgeSimulator simulator(20261227, 1);
    simulator.Play(kHands);
    const BjEdgeSimulator::Tally& tally = simulator.GetTally();
    std::printf("house edge %.4f%% +- %.4f%% over %lld hands\n", 100 * tally.Edge(),
                100 * tally.Error(), static_cast<long long>(tally.hands));
    ASSERT_GE(tally.hands, kHands);
    // The error is what the tolerance stands on: check it is as small as the hands promise.
    EXPECT_LT(tally.Error(), 1.2 / std::sqrt(static_cast<double>(kHands)));
    EXPECT_NEAR(tally.Edge(), kPublishedEdge, 4 * tally.Error());
}
} // namespace
