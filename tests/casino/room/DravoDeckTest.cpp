#include "casino/room/DravoDeck.h"

#include "casino/room/DravoCard.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
constexpr uint32_t kSeed = 12345;

// A deck and the cards in it, which it holds without owning, as the games' decks do.
struct CardDeck
{
    // The way the games build a deck: suit by suit, ace to king.
    explicit CardDeck(int32_t cards, bool acesHigh = false)
    {
        for (int32_t n = 0; n < cards; ++n)
        {
            owned.push_back(std::make_unique<DravoCard>());
            EXPECT_TRUE(deck.AddCard(owned.back().get(), n % 13 + 1, n / 13, acesHigh));
        }
    }

    DravoCard* Card(size_t built) const { return owned[built].get(); }

    // The deck's cards by the order they were built in.
    std::vector<int32_t> Order() const
    {
        std::vector<int32_t> order;
        for (int32_t i = 0; i < deck.Count(); ++i)
            for (size_t n = 0; n < owned.size(); ++n)
                if (deck.At(i) == owned[n].get())
                    order.push_back(static_cast<int32_t>(n));
        return order;
    }

    std::vector<int32_t> ShuffledOrder(uint32_t seed)
    {
        deck.GetRandom().Seed(seed);
        deck.Shuffle();
        return Order();
    }

    std::vector<std::unique_ptr<DravoCard>> owned;
    DravoDeck deck;
};
} // namespace

TEST(DravoDeck, AddedCardsTakeRankSuitAndTheFaceOfTheirSuitWithTheAceFirst)
{
    const struct
    {
        int32_t rank;
        int32_t suit;
        bool acesHigh;
        int32_t storedRank;
        int32_t face;
    } cases[] = {
        {1, 2, true, 14, 2826}, {1, 2, false, 1, 2826},   {14, 2, false, 14, 2826},
        {2, 0, true, 2, 2801},  {13, 3, false, 13, 2851}, {12, 1, true, 12, 2824},
    };
    DravoDeck deck;
    for (const auto& c : cases)
    {
        DravoCard card;
        ASSERT_TRUE(deck.AddCard(&card, c.rank, c.suit, c.acesHigh));
        EXPECT_EQ(card.GetRank(), c.storedRank);
        EXPECT_EQ(card.GetSuit(), c.suit);
        EXPECT_EQ(card.GetFaceView(), c.face);
        EXPECT_EQ(card.GetBackView(), 27001);
        EXPECT_TRUE(card.IsInitialised());
        EXPECT_EQ(deck.At(0), &card);
        deck.RemoveAll();
    }
}

TEST(DravoDeck, TheFirstCardAddedLiesAtTheTopAndIsDealtFirst)
{
    CardDeck cards(52);
    DravoDeck& deck = cards.deck;
    EXPECT_EQ(deck.At(51), cards.Card(0));
    EXPECT_EQ(deck.At(0), cards.Card(51));
    EXPECT_EQ(cards.Card(51)->GetFaceView(), 2851);
    deck.SetTopIndex(51);
    EXPECT_EQ(deck.Deal(), cards.Card(0));
    EXPECT_EQ(deck.Deal(), cards.Card(1));
    EXPECT_EQ(deck.GetTopIndex(), 49);
}

TEST(DravoDeck, DealingPastTheBottomGivesNoCardAndTheIndexStaysPut)
{
    CardDeck cards(2);
    DravoDeck& deck = cards.deck;
    deck.SetTopIndex(1);
    EXPECT_EQ(deck.Deal(), cards.Card(0));
    EXPECT_EQ(deck.Deal(), cards.Card(1));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(deck.Deal(), nullptr);
    EXPECT_EQ(deck.GetTopIndex(), -1);

    // An index above the deck gives nothing until it comes down into it.
    deck.SetTopIndex(2);
    EXPECT_EQ(deck.Deal(), nullptr);
    EXPECT_EQ(deck.Deal(), cards.Card(0));

    DravoDeck empty;
    EXPECT_EQ(empty.Deal(), nullptr);
    EXPECT_EQ(empty.Deal(), nullptr);
    EXPECT_EQ(empty.GetTopIndex(), -1);
}

// The exact five passes: every card of the range swaps with a partner drawn below count - 1
// from the deck's own generator.
TEST(DravoDeck, ShuffleIsFivePassesOfSwapsWithPartnersBelowTheLastPlace)
{
    CardDeck cards(52);
    cards.deck.SetTopIndex(51);
    const std::vector<int32_t> shuffled = cards.ShuffledOrder(kSeed);

    Random twin;
    twin.Seed(kSeed);
    std::vector<int32_t> expected(52);
    for (int32_t i = 0; i < 52; ++i)
        expected[i] = 51 - i;
    for (int pass = 0; pass < 5; ++pass)
        for (int32_t i = 0; i < 52; ++i)
            std::swap(expected[i], expected[twin.Next(51)]);
    EXPECT_EQ(shuffled, expected);
    EXPECT_EQ(cards.deck.GetTopIndex(), 51);
    // Both generators drew as many numbers.
    EXPECT_EQ(cards.deck.GetRandom().Next(1000), twin.Next(1000));
}

TEST(DravoDeck, ASeedGivesTheSameDeckEveryTime)
{
    CardDeck cards(52);
    const std::vector<int32_t> unshuffled = cards.Order();
    const std::vector<int32_t> first = cards.ShuffledOrder(kSeed);
    EXPECT_NE(first, unshuffled);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), unshuffled.begin()));
    EXPECT_EQ(CardDeck(52).ShuffledOrder(kSeed), first);
    EXPECT_NE(CardDeck(52).ShuffledOrder(kSeed + 1), first);
}

TEST(DravoDeck, ShuffleFirstLeavesTheRestOfTheDeckInPlace)
{
    CardDeck cards(52);
    cards.deck.GetRandom().Seed(kSeed);
    const std::vector<int32_t> before = cards.Order();
    cards.deck.ShuffleFirst(10);
    const std::vector<int32_t> after = cards.Order();
    EXPECT_TRUE(std::equal(before.begin() + 10, before.end(), after.begin() + 10));
    EXPECT_TRUE(std::is_permutation(before.begin(), before.begin() + 10, after.begin()));
    EXPECT_NE(before, after);
}

// A range of one card has nothing to mix and no number below 0 to draw; a range longer than the
// deck is the whole deck.
TEST(DravoDeck, ShortRangesShuffleWithoutDrawingAndLongOnesStopAtTheDeck)
{
    CardDeck one(1);
    Random twin;
    one.deck.GetRandom().Seed(kSeed);
    twin.Seed(kSeed);
    one.deck.Shuffle();
    one.deck.ShuffleFirst(0);
    one.deck.ShuffleFirst(-3);
    EXPECT_EQ(one.deck.At(0), one.Card(0));
    EXPECT_EQ(one.deck.GetRandom().Next(1000), twin.Next(1000));

    DravoDeck empty;
    empty.Shuffle();
    EXPECT_EQ(empty.Count(), 0);

    CardDeck whole(52);
    whole.deck.GetRandom().Seed(kSeed);
    whole.deck.ShuffleFirst(100);
    EXPECT_EQ(whole.deck.Count(), 52);
    EXPECT_EQ(whole.Order(), CardDeck(52).ShuffledOrder(kSeed));
}
