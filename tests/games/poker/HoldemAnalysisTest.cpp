/*
 * Checks what a CardSet works out about Hold'em-style hands and boards in two ways. Small fixed
 * cases compare a class code, a count or a low value with a written expectation, while the counts
 * of opponents and draws are also compared with a brute-force recount. For the recount a deck is
 * shuffled and cut by position into hole cards, board and the rest, and the remaining pairs or
 * next cards are evaluated as high hands. Counts come back through reference parameters, so array
 * slots must follow the argument order.
 */
#include "games/poker/table/CardMask.h"
#include "games/poker/table/CardSet.h"
#include "tests/games/poker/PokerTestCards.h"

#include <array>
#include <gtest/gtest.h>
#include <random>

namespace
{
// Shuffles the caller's deck in place. The new order stays behind in deck, and the brute-force
// tests cut their cards from it with Take.
CardSet Deal(std::mt19937& random, int size, std::array<CardByte, 52>& deck)
{
    std::shuffle(deck.begin(), deck.end(), random);
    CardSet set;
    for (int i = 0; i < size; ++i)
        set.Add(deck[i]);
    return set;
}

std::array<CardByte, 52> Deck()
{
    std::array<CardByte, 52> deck;
    for (int number = 0; number < 52; ++number)
        deck[number] = CardByte::FromCardNumber(number);
    return deck;
}

// Ranges that do not overlap give sets with no card in common. The range must end within the 52
// cards.
CardSet Take(const std::array<CardByte, 52>& deck, int from, int size)
{
    CardSet set;
    for (int i = from; i < from + size; ++i)
        set.Add(deck[i]);
    return set;
}
} // namespace

TEST(HoldemAnalysis, StartingHandClasses)
{
    // Suits can decide the class: 8h 7h is 4 but 8c 7d is 3. They need not: Ah 2c and As 2s are
    // both 4.
    const std::pair<const char*, int> cases[] = {
        {"As Kd", 6}, {"Jc Td", 5}, {"Ah 2c", 4}, {"As 2s", 4}, {"9c 8d", 4}, {"7c 7d", 4},
        {"5c 5d", 3}, {"8c 2d", 1}, {"7c 6d", 2}, {"Qc 3d", 2}, {"Kh 4h", 3}, {"8h 7h", 4},
        {"9h 7h", 3}, {"8c 7d", 3}, {"6c 4d", 1}, {"Th 8h", 4},
    };
    for (const auto& [cards, expected] : cases)
        EXPECT_EQ(Cards(cards).StartingHandClass(), expected) << cards;
}

TEST(HoldemAnalysis, ImproveChanceWeightsSumToOne)
{
    // The parts add up to 1326, the number of two-card hands in a deck (52 * 51 / 2), so the
    // weights sum to one.
    constexpr int parts[] = {312, 420, 166, 238, 124, 66};
    double sum = 0;
    for (int16_t k = 1; k <= 6; ++k)
    {
        EXPECT_DOUBLE_EQ(ImproveChance(k), parts[k - 1] / 1326.0) << k;
        sum += ImproveChance(k);
    }
    EXPECT_DOUBLE_EQ(sum, 1.0);
    // The classes run from 1 to 6; a class on either side of that range weighs nothing.
    EXPECT_EQ(ImproveChance(0), 0.0);
    EXPECT_EQ(ImproveChance(7), 0.0);
}

// Checked against every opponent pair counted by brute force over the deck's card numbers.
TEST(HoldemAnalysis, HandCountsEqualBruteForceOverOpponentPairs)
{
    std::mt19937 random(7);
    std::array<CardByte, 52> deck = Deck();
    for (int boardSize : {0, 3, 4, 5})
    {
        // Filter 0 counts every opponent pair, filter 3 only pairs whose starting-hand class is 3.
        for (int16_t filter : {0, 3})
        {
            // A size of 0 is used for the shuffle alone; the empty set it returns is dropped.
            Deal(random, 0, deck);
            const CardSet hole = Take(deck, 0, 2);
            const CardSet board = Take(deck, 2, boardSize);
            const HandValue mine = hole.Concat(board).Evaluate(HandSwitches::HighHand);
            std::array<uint32_t, 3> expected{};
            // The cards before index 2 + boardSize are the hole cards and the board, so an
            // opponent can hold none of them. With b above a, each pair is met once.
            for (int a = 2 + boardSize; a < 52; ++a)
                for (int b = a + 1; b < 52; ++b)
                {
                    CardSet pair;
                    pair.Add(deck[a]);
                    pair.Add(deck[b]);
                    if (filter > 0 && pair.StartingHandClass() != filter)
                        continue;
                    const HandValue theirs = pair.Concat(board).Evaluate(HandSwitches::HighHand);
                    // The slots are losses, ties and wins as seen from the hole cards, so a
                    // stronger opponent goes to slot 0.
                    ++expected[theirs > mine ? 0 : theirs == mine ? 1 : 2];
                }
            std::array<uint32_t, 3> counted{};
            hole.AnalyzeHoldemHand(board, counted[0], counted[1], counted[2], filter);
            EXPECT_EQ(counted, expected) << boardSize << " " << filter;
        }
    }
    uint32_t losses, ties, wins;
    Cards("As Kd").AnalyzeHoldemHand(CardSet(), losses, ties, wins, 0);
    // With no board and no filter, 50 cards remain and make 50 * 49 / 2 = 1225 pairs.
    EXPECT_EQ(losses + ties + wins, 1225u);
}

TEST(HoldemAnalysis, DrawCountsSortEveryNextCard)
{
    uint32_t big, better, same, none;
    // Four hearts and an open-ended straight draw: nine hearts make a flush, six more cards a
    // straight, and sixteen pair a card.
    Cards("9h 8h").AnalyzeHoldemDraws(Cards("7h 6c 2d Kh"), big, better, same, none);
    EXPECT_EQ(big, 9u + 6u);
    // The six ranks leave 18 pairing cards, less 6h and 2h, which already count as flush cards.
    // The 15 big improvements are counted in better as well.
    EXPECT_EQ(better, 15u + 16u);
    EXPECT_EQ(better + same + none, 46u);
    // A pair on the board improves within its class with any card above the kickers.
    Cards("Ah Kd").AnalyzeHoldemDraws(Cards("2c 2d 7s 9h"), big, better, same, none);
    EXPECT_EQ(better, 3u + 3u + 2u + 3u + 3u); // pairs of ace, king, deuce trips, 7s and 9s
    // Two pair and three of a kind raise the class but rank below a straight, where big begins.
    EXPECT_EQ(big, 0u);
    EXPECT_EQ(better + same + none, 46u);
}

TEST(HoldemAnalysis, DrawCountsEqualBruteForceOverNextCards)
{
    std::mt19937 random(17);
    std::array<CardByte, 52> deck = Deck();
    for (int boardSize : {3, 4})
    {
        Deal(random, 0, deck);
        const CardSet hole = Take(deck, 0, 2);
        const CardSet board = Take(deck, 2, boardSize);
        const HandValue before = hole.Concat(board).Evaluate(HandSwitches::HighHand);
        // The slots are big, better, same and none. Slot 0 is a part of slot 1, so only the last
        // three add up to the number of next cards.
        std::array<uint32_t, 4> expected{};
        for (int i = 2 + boardSize; i < 52; ++i)
        {
            CardSet after = hole.Concat(board);
            after.Add(deck[i]);
            const HandValue value = after.Evaluate(HandSwitches::HighHand);
            if (value.GetCategory() > before.GetCategory())
            {
                // The comparison adds 1 or 0, so a rise to two pair or three of a kind reaches
                // only slot 1.
                expected[0] += value.GetCategory() >= HandValue::Straight;
                ++expected[1];
            }
            else
                ++expected[value.GetCategory() == before.GetCategory() && value > before ? 2 : 3];
        }
        std::array<uint32_t, 4> counted{};
        hole.AnalyzeHoldemDraws(board, counted[0], counted[1], counted[2], counted[3]);
        EXPECT_EQ(counted, expected) << boardSize;
    }
}

TEST(HoldemAnalysis, StraightFlushPossible)
{
    EXPECT_TRUE(Cards("9h 8h 5h").StraightFlushPossible(true));
    EXPECT_TRUE(Cards("9h 8h 6h").StraightFlushPossible(false));
    EXPECT_FALSE(Cards("9h 8h 2c").StraightFlushPossible(true));
    // The hearts stand at 5, 9 and 14, or at 1, 5 and 9 with the ace low; no five ranks in a row
    // hold three of them.
    EXPECT_FALSE(Cards("Ah 9h 2c 5h").StraightFlushPossible(true));
    EXPECT_TRUE(Cards("Ah 3h 2c 5h").StraightFlushPossible(true)); // the ace low
    // Four held cards: the window from the jack down still holds exactly three.
    EXPECT_TRUE(Cards("9h 8h 7h 6h").StraightFlushPossible(true));
    EXPECT_TRUE(Cards("9h 8h 7h 6h").StraightFlushPossible(false));
}

TEST(HoldemAnalysis, BoardCodes)
{
    // Two or six cards give 0. The three-card cases lie in 1 to 12, the four-card ones in 13 to 40
    // and the five-card ones from 42 up. Suits split equal ranks: 9s 9d 6s 6c 2s has three spades
    // and gives 55, with 6h for 6s it has two and gives 56.
    const std::pair<const char*, int> cases[] = {
        {"Qs Jd", 0},           {"2s 3s 4s 5s 6s 7s", 0}, {"7s 7d 7c", 1},
        {"7s 7d 2s", 2},        {"7s 7d 2c", 3},          {"Qs Js Ts", 4},
        {"Ks 8s 6s", 5},        {"Ks 8s 3s", 6},          {"Qs Jd Tc", 10},
        {"Ks 8d 3c", 12},       {"As 2d 9c", 11},         {"As Kd Qc", 10},
        {"As Ad Ac Ah", 13},    {"As Kh Qd Jc", 38},      {"2s 7h Td Kc", 40},
        {"As Ks Qs Js Ts", 42}, {"9s 8s 7s 6s 5s", 43},   {"As Ad Ac Ah Kd", 44},
        {"7s 7d 7c 7h Qd", 45}, {"7s 7d 7c Qh Qd", 46},   {"Ks Ts 7s 4s 2s", 49},
        {"9s 8s 7s 6s 5d", 50}, {"9s 8s 7s 6d 5d", 51},   {"As Kd Qs Jc Th", 52},
        {"9s 8d 7s 6c 5h", 53}, {"9s 9d 9c 6c 2h", 54},   {"9s 9d 6s 6c 2s", 55},
        {"9s 9d 6h 6c 2s", 56}, {"Ks 8s 3s 2s 2d", 57},   {"Ks 8s 3s 2h 2d", 58},
        {"Ks 8h 3d 2c 2d", 61}, {"Ks 8s 3s 2s Jd", 64},   {"Ks Qs Js Tc 2d", 65},
        {"Ks Qh Jd Tc 8d", 68}, {"Ks 9h 7d 4c 2d", 70},
    };
    for (const auto& [cards, expected] : cases)
        EXPECT_EQ(Cards(cards).ClassifyBoard(), expected) << cards;
}

TEST(HoldemAnalysis, CincinnatiClasses)
{
    // The class follows the number of cards, their pairs and the suits they share: two pairs give
    // 24, 23 or 22 as they share two, one or no suits. The last two cases put the pair behind the
    // side cards and must give the same class as the pair in front.
    const std::pair<const char*, int> cases[] = {
        {"", 1},
        {"As", 2},
        {"As Ad", 5},
        {"As Ks", 4},
        {"As Kd", 3},
        {"As Ks Qs", 8},
        {"As Ks Qd", 7},
        {"As Kh Qd", 6},
        {"As Ad Qs", 10},
        {"As Ad Qc", 9},
        {"As Ad Ac", 11},
        {"As Ks Qs Js", 16},
        {"As Ks Qs Jd", 15},
        {"As Ks Qd Jd", 14},
        {"As Ks Qd Jc", 13},
        {"As Kh Qd Jc", 12},
        {"As Ad Ks Qs", 21},
        {"As Ad Ks Kd", 24},
        {"As Ad Ks Kc", 23},
        {"As Ad Kh Kc", 22},
        {"As Ad Ac Kd", 26},
        {"As Ad Ac Kh", 25},
        {"As Ad Ac Ah", 27},
        {"As Ad Ks Qd", 20},
        {"As Ad Kc Qc", 19},
        {"As Ad Kc Qs", 18},
        {"Ks Qs As Ad", 21},
        {"Kc Qc As Ad", 19},
    };
    for (const auto& [cards, expected] : cases)
        EXPECT_EQ(Cards(cards).CincinnatiHandClass(), expected) << cards;
    EXPECT_EQ(Cards("As Kd").CrissCrossHandClass(), 3);
}

TEST(HoldemAnalysis, LowRanksAndBestPossibleLow)
{
    // The ace counts as low, the two deuces count once and the nine is too high, which leaves ace,
    // deuce and eight.
    EXPECT_EQ(Cards("As 2d 2c 8h 9s").CountLowRanks(), 3);
    EXPECT_EQ(Cards("Ks Qd Jc").CountLowRanks(), 0);
    // Two more cards may replace the king and queen: an ace and a five complete the five-high low.
    EXPECT_EQ(Cards("2s 3d 4c Kh Qs").BestPossibleLow(), HandValue(0x15, 0x4321));
    EXPECT_EQ(Cards("As 2d 3c 4h 5s").BestPossibleLow(), HandValue(0x15, 0x4321));
    // All three board cards must play, so the best addition is an ace and a deuce: 8-7-6-2-A.
    EXPECT_EQ(Cards("6s 7d 8c").BestPossibleLow(), HandValue(0x18, 0x7621));
}
