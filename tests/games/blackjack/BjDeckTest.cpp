/*
 * Drives a shoe through building, shuffling, dealing and running dry, with real hands taking the
 * cards. A card goes from DealNext into a hand and is turned up there, and that turn feeds the
 * shoe's own count. A full Shuffle takes the cards back and starts the count afresh, while
 * ReshuffleFreeCards, called in mid-round, has to be told which cards are still in use. Hands that
 * stand for earlier rounds are emptied before it, so that their cards are free again.
 */
#include "games/blackjack/BjDeck.h"

#include "games/blackjack/BjCard.h"
#include "games/blackjack/BjHand.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace
{
// Fixes the order of the shoe where a test compares orders or deals to the end, so that a failure
// can be repeated.
constexpr uint32_t kSeed = 777;

// Gives pointers in shoe order, so that equal cards of different decks stay distinct and two
// orders can be compared card by card.
std::vector<BjCard*> Order(const BjDeck& shoe)
{
    std::vector<BjCard*> order;
    for (int i = 0; i < shoe.Count(); ++i)
        order.push_back(shoe.CardAt(i));
    return order;
}

// The card joins the hand before it is turned up. The shoe must not be at its end, since DealNext
// then gives nullptr and there is no face to show. A card dealt face down stays out of the count.
BjCard* DealInto(BjDeck& shoe, BjHand& hand, bool faceUp = true)
{
    BjCard* card = shoe.DealNext();
    hand.AddCard(card);
    if (faceUp)
        card->ShowFace();
    return card;
}
} // namespace

TEST(BjDeck, AShoeHoldsEveryCardOfEachDeckWithAcesHigh)
{
    for (int decks : {1, 2, 4, 6})
    {
        BjDeck shoe(decks);
        ASSERT_EQ(shoe.Count(), 52 * decks);
        EXPECT_EQ(shoe.GetDecks(), decks);
        std::map<std::pair<int, int>, int> seen;
        for (BjCard* card : Order(shoe))
            ++seen[{card->GetRank(), card->GetSuit()}];
        // With 52 kinds, each seen once per deck, no card can be missing or doubled. The ace is
        // rank 14 here, so no rank is 1.
        EXPECT_EQ(seen.size(), 52u);
        for (const auto& [card, times] : seen)
        {
            EXPECT_EQ(times, decks);
            EXPECT_GE(card.first, 2);
            EXPECT_LE(card.first, 14);
        }
        EXPECT_TRUE(shoe.IsShuffleNeeded());
    }
    // A deck count from nowhere builds one deck rather than an empty or endless shoe.
    for (int decks : {0, -1, 7, 255})
        EXPECT_EQ(BjDeck(decks).Count(), 52);
}

TEST(BjDeck, ShufflingTakesEveryCardBackAndRestartsTheCount)
{
    BjDeck shoe(1);
    BjHand hand(0);
    shoe.GetRandom().Seed(kSeed);
    shoe.Shuffle();
    const std::vector<BjCard*> first = Order(shoe);
    BjCard* card = DealInto(shoe, hand);
    card->SetSideways(true);
    EXPECT_EQ(shoe.GetCount().GetCardsCounted(), 1);
    // Emptied first, so that the hand does not go on holding a card the shoe is about to take
    // back.
    hand.Reset();

    shoe.GetRandom().Seed(kSeed);
    shoe.Shuffle();
    EXPECT_FALSE(shoe.IsShuffleNeeded());
    EXPECT_EQ(shoe.GetNextCard(), 0);
    EXPECT_EQ(shoe.GetCount().GetCardsCounted(), 0);
    EXPECT_FALSE(card->IsCounted());
    EXPECT_FALSE(card->IsSideways());
    EXPECT_EQ(card->GetHolder(), -1);
    EXPECT_NE(Order(shoe), first); // the generator went on
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), Order(shoe).begin()));
}

TEST(BjDeck, ACardTurnedUpTwiceIsCountedOnce)
{
    BjDeck shoe(1);
    shoe.Shuffle();
    int notified = 0;
    shoe.SetCountListener([&notified] { ++notified; });
    BjHand hand(1);
    BjCard* card = DealInto(shoe, hand);
    const int running = shoe.GetCount().GetRunningCount();
    card->ShowBack();
    card->ShowFace();
    EXPECT_EQ(shoe.GetCount().GetCardsCounted(), 1);
    EXPECT_EQ(shoe.GetCount().GetRunningCount(), running);
    // The listener is called twice in all while the count moves once, so a call does not mean that
    // a new card was counted.
    EXPECT_EQ(notified, 2);
}

TEST(BjDeck, TheShufflePointIsAWholeCardOfTheShoe)
{
    BjDeck one(1);
    one.Shuffle();
    // Half of 52 is 26: with 25 cards dealt the point is still ahead, and the 26th card reaches
    // it.
    for (int i = 0; i < 25; ++i)
        one.DealNext();
    EXPECT_FALSE(one.IsPastShufflePoint(50.0));
    one.DealNext();
    EXPECT_TRUE(one.IsPastShufflePoint(50.0));

    BjDeck six(6);
    six.Shuffle();
    // The fraction of 249.6 is dropped: 248 cards dealt fall short of 249, and the next card
    // reaches it.
    for (int i = 0; i < 248; ++i)
        six.DealNext();
    EXPECT_FALSE(six.IsPastShufflePoint(80.0)); // 249.6 cards
    six.DealNext();
    EXPECT_TRUE(six.IsPastShufflePoint(80.0));
}

// The shoe runs dry in mid-round with cards on the table: only the cards off the table are dealt
// again, and the count restarts from the cards on it.
TEST(BjDeck, RunningOutInMidRoundNeverDealsACardStillOnTheTable)
{
    BjDeck shoe(1);
    shoe.GetRandom().Seed(kSeed);
    shoe.Shuffle();
    BjHand player(0);
    BjHand dealer(BjHand::kDealerSeat);
    BjHand earlier(1);
    // Eight cards stay on the table, six and two, and the dealer's first one is face down.
    for (int i = 0; i < 6; ++i)
        DealInto(shoe, player);
    DealInto(shoe, dealer, false);
    DealInto(shoe, dealer);
    // The rest were played and cleared in earlier rounds.
    while (!shoe.IsAtEnd())
        DealInto(shoe, earlier);
    earlier.Reset();
    EXPECT_EQ(shoe.DealNext(), nullptr);

    std::set<const BjCard*> onTable;
    int seenOnTable = 0;
    int runningOnTable = 0;
    for (const BjHand* hand : {&player, &dealer})
        for (int i = 0; i < hand->Count(); ++i)
        {
            const auto* card = static_cast<const BjCard*>(hand->At(i));
            onTable.insert(card);
            if (card->IsCounted())
            {
                ++seenOnTable;
                // Tallied apart from BjCount, from the cards that were turned up, to give the
                // running count that the restart must arrive at.
                runningOnTable += card->GetValue() <= 6 ? 1 : card->GetValue() >= 10 ? -1 : 0;
            }
        }
    ASSERT_EQ(onTable.size(), 8u);
    EXPECT_EQ(seenOnTable, 7);

    const std::vector<BjCard*> before = Order(shoe);
    const std::array<const BjHand*, 2> hands = {&player, &dealer};
    shoe.ReshuffleFreeCards(hands);
    EXPECT_TRUE(shoe.IsShuffleNeeded());
    EXPECT_EQ(shoe.GetNextCard(), 0);
    // Dealing now stops at 52 - 8 = 44, ahead of the cards in use. The count takes all eight as
    // gone from the shoe, though only the seven turned up enter the running count.
    EXPECT_EQ(shoe.GetEndCard(), 44);
    EXPECT_EQ(shoe.GetCount().GetCardsCounted(), 8);
    EXPECT_EQ(shoe.GetCount().GetRunningCount(), runningOnTable);

    // The free cards beyond the first eight keep their order.
    std::vector<BjCard*> freeBefore;
    for (BjCard* card : before)
        if (!onTable.count(card))
            freeBefore.push_back(card);
    const std::vector<BjCard*> after = Order(shoe);
    // The table's cards lay in places 0 to 7, so free card i was at place i + 8: the card now at
    // place 8 was at 16 before. The first 44 places must hold the free cards and no others.
    EXPECT_TRUE(std::equal(freeBefore.begin() + 8, freeBefore.end(), after.begin() + 8));
    EXPECT_TRUE(std::is_permutation(freeBefore.begin(), freeBefore.end(), after.begin()));

    BjHand next(2);
    int dealt = 0;
    while (BjCard* card = shoe.DealNext())
    {
        EXPECT_FALSE(onTable.count(card));
        EXPECT_FALSE(card->IsCounted());
        ++dealt;
    }
    EXPECT_EQ(dealt, 44);
    EXPECT_TRUE(shoe.IsAtEnd());

    // The reshuffle in mid-round leaves a full shuffle still due; this one brings the eight cards
    // back in and moves the end from 44 to 52.
    shoe.Shuffle();
    EXPECT_EQ(shoe.GetEndCard(), 52);
    EXPECT_FALSE(shoe.IsShuffleNeeded());
}

TEST(BjDeck, AnUndealtCardIsFoundByItsOnLineByte)
{
    BjDeck shoe(2);
    shoe.Shuffle();
    // The high digit is the suit plus one and the low digit the rank less one, with the ace as 0:
    // 0x10 is the ace of suit 0, and 0x4C is suit 3, rank 13.
    BjCard* ace = shoe.FindUndealtCard(0x10);
    ASSERT_NE(ace, nullptr);
    EXPECT_EQ(ace->GetRank(), 14);
    EXPECT_EQ(ace->GetSuit(), 0);
    // A card with a holder is passed over as dealt. Two decks have two such aces, so the third
    // search finds none.
    ace->SetHolder(3);
    BjCard* other = shoe.FindUndealtCard(0x10);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, ace);
    other->SetHolder(1);
    EXPECT_EQ(shoe.FindUndealtCard(0x10), nullptr);

    BjCard* king = shoe.FindUndealtCard(0x4C);
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(king->GetRank(), 13);
    EXPECT_EQ(king->GetSuit(), 3);
    EXPECT_EQ(shoe.FindUndealtCard(0x0C), nullptr); // suit byte 0 names no suit
    EXPECT_EQ(shoe.FindUndealtCard(0x5C), nullptr);
}

// The table takes the last card before it finds the shoe empty: that card goes to a hand after
// the reshuffle, so it stays out of the cards dealt again and is counted when it is turned up.
TEST(BjDeck, TheCardTakenWhenTheShoeRanOutStaysOnTheTable)
{
    BjDeck shoe(1);
    shoe.GetRandom().Seed(kSeed);
    shoe.Shuffle();
    BjHand player(0);
    BjHand earlier(1);
    DealInto(shoe, player);
    DealInto(shoe, player);
    // Stops with one card left, so the next DealNext gives the 52nd card and brings the shoe to
    // its end.
    while (shoe.GetNextCard() < shoe.GetEndCard() - 1)
        DealInto(shoe, earlier);
    earlier.Reset();
    BjCard* last = shoe.DealNext();
    ASSERT_TRUE(shoe.IsAtEnd());

    const std::array<const BjHand*, 1> hands = {&player};
    // The last card is in no hand yet, so it is passed by itself; without it the shoe would take
    // it for a free card. That leaves 52 - 2 - 1 = 49 to deal, and a count of 2 until it is turned
    // up.
    shoe.ReshuffleFreeCards(hands, last);
    EXPECT_EQ(shoe.GetEndCard(), 49);
    EXPECT_EQ(shoe.GetCount().GetCardsCounted(), 2);
    player.AddCard(last);
    last->ShowFace();
    EXPECT_EQ(shoe.GetCount().GetCardsCounted(), 3);
    while (BjCard* card = shoe.DealNext())
    {
        EXPECT_NE(card, last);
        EXPECT_FALSE(player.Contains(card));
    }
}
