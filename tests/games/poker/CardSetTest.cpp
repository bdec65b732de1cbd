/*
 * Checks the one-byte card code and the classes built on it: a growing list of cards that keeps
 * duplicates, a mask that hands its cards out in a fixed order, and a walk over index choices.
 * Many tests write their cards as text, which Cards turns into a set. At answers an index outside
 * the set with the empty card, so the tests read Data directly to see the unused slots.
 */
#include "games/poker/table/CardSet.h"

#include "games/poker/table/CardMask.h"
#include "games/poker/table/Combination.h"
#include "tests/engine/platform/MemoryFixture.h"
#include "tests/games/poker/PokerTestCards.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
CardByte Card(const char* text)
{
    return Cards(text).At(0);
}

TEST(CardByte, EncodesRankAndSuitInOneByte)
{
    CardByte card;
    EXPECT_EQ(card.Value(), CardByte::NoCard);
    // The high nibble is the suit and the low nibble the rank, counted from the deuce at 0: a
    // queen is 12 - 2 = 0xA and spades are 4, giving 0x4A. Changing one half leaves the other
    // alone.
    card.Compose(CardByte::Queen, CardByte::Spades);
    EXPECT_EQ(card.Value(), 0x4A);
    card.SetSuit(CardByte::Hearts);
    EXPECT_EQ(card.Value(), 0x3A);
    card.SetRank(CardByte::Deuce);
    EXPECT_EQ(card, CardByte(0x30));
    EXPECT_EQ(CardByte(0x4A).Plus(CardByte(0x01)), CardByte(0x4B));
    EXPECT_TRUE(CardByte(0x1C).Less(CardByte(0x40))); // suit first, then rank
    // The deck numbers spades first, each suit from the ace.
    EXPECT_EQ(CardByte::FromCardNumber(0), CardByte(0x4C));
    EXPECT_EQ(CardByte::FromCardNumber(1), CardByte(0x40));
    EXPECT_EQ(CardByte::FromCardNumber(13), CardByte(0x1C));
    // 51 = 3 * 13 + 12 is the last card of the last suit, a king because the ace came first; 52 is
    // outside the deck and gives the empty card.
    EXPECT_EQ(CardByte::FromCardNumber(51), CardByte(0x3B));
    EXPECT_EQ(CardByte::FromCardNumber(52), CardByte());
}

TEST(CardByte, ReadsFacesAceHighAndLow)
{
    struct Face
    {
        uint8_t card;
        int high;
        int low;
    };
    // An ordinary face is the low nibble plus two, so 0x4B reads 11 + 2 = 13 both ways, while an
    // ace reads 14 or 1. 0x5D and 0x6E break that sum: the first reads as an ace, the second as 14
    // high but 13 low.
    constexpr Face faces[] = {{0x40, 2, 2},  {0x4B, 13, 13}, {0x4C, 14, 1},
                              {0x5D, 14, 1}, {0x6E, 14, 13}, {0xFF, 0, 0}};
    for (const Face& face : faces)
    {
        EXPECT_EQ(CardByte(face.card).FaceHigh(), face.high) << int(face.card);
        EXPECT_EQ(CardByte(face.card).FaceLow(), face.low) << int(face.card);
    }
    EXPECT_EQ(CardByte::FromFace(1), CardByte::Ace);
    EXPECT_EQ(CardByte::FromFace(14), CardByte::Ace);
    EXPECT_EQ(CardByte::FromFace(2), CardByte::Deuce);
    // Zero and negative faces must not wrap round into a real rank.
    EXPECT_EQ(CardByte::FromFace(0), CardByte::NoRank);
    EXPECT_EQ(CardByte::FromFace(-3), CardByte::NoRank);
}

TEST(CardSet, GrowsInBlocksOfSevenFilledWithNoCard)
{
    CardSet set;
    EXPECT_EQ(set.Data(), nullptr);
    for (int i = 0; i < 7; ++i)
        set.Add(CardByte::FromCardNumber(i));
    EXPECT_EQ(set.Capacity(), 7);
    // The eighth card no longer fits the first block, so a second is added; its six spare slots
    // must hold the empty card, not leftover bytes.
    set.Add(CardByte::FromCardNumber(7));
    EXPECT_EQ(set.Capacity(), 14);
    for (int i = 8; i < 14; ++i)
        EXPECT_EQ(set.Data()[i], CardByte());
    EXPECT_EQ(set.At(7), CardByte::FromCardNumber(7));
    // Index 8 is within the capacity but past the count.
    EXPECT_EQ(set.At(8), CardByte());
    EXPECT_EQ(set.At(-1), CardByte());

    const CardSet copy(set);
    EXPECT_EQ(copy.Capacity(), 14);
    EXPECT_EQ(copy.Count(), 8);
    // Braces make this an object; with parentheses the line would declare a function. The set
    // starts without storage and gets its first block on Add.
    CardSet emptyCopy{CardSet()};
    EXPECT_EQ(emptyCopy.Data(), nullptr);
    emptyCopy.Add(0x4C);
    EXPECT_EQ(emptyCopy.Capacity(), 7);
}

TEST(CardSet, StopsAtTheLargestCount)
{
    CardSet set;
    // The remainder keeps the numbers inside the deck, so the set fills with real, repeated cards;
    // the five Adds past the limit are dropped.
    for (int i = 0; i < CardSet::kMaxCount + 5; ++i)
        set.Add(CardByte::FromCardNumber(i % 52));
    EXPECT_EQ(set.Count(), CardSet::kMaxCount);
}

using CardSetMemoryTest = MemoryFixture;

// Storage comes from the program's allocator, which counts it and reports a failure itself; a set
// that gets no storage stays as it was.
TEST_F(CardSetMemoryTest, StorageComesFromTheProgramsAllocator)
{
    const int64_t before = BytesInUse();
    {
        CardSet set = Cards("As Kd");
        // Two cards still cost a whole block, and whatever the parsing borrowed is already given
        // back.
        EXPECT_EQ(BytesInUse(), before + CardSet::kBlock);
        Fail(1);
        const CardSet copy(set);
        EXPECT_EQ(copy.Count(), 0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Out Of Memory!");
        // Made before the failure is set up: writing a card builds a set.
        const CardByte deuce = Card("2c");
        // Fills the block exactly, 2 + 5 = 7, without allocating, so the failure set up next
        // strikes the growth for the eighth card.
        for (int i = 0; i < 5; ++i)
            set.Add(deuce);
        Fail(1);
        // The new card is lost, but the seven held before it and their block survive.
        set.Add(0x4C);
        EXPECT_EQ(set.Count(), 7);
        EXPECT_EQ(set.Capacity(), 7);
        EXPECT_EQ(set.At(6), deuce);
        EXPECT_EQ(boxes.size(), 2u);
    }
    // The scope has closed, so both sets are destroyed; the failed requests must leave nothing
    // counted either.
    EXPECT_EQ(BytesInUse(), before);
}

TEST(CardSet, RemovesByMovingTheLastCard)
{
    CardSet set = Cards("As Kd 7h 2c 9s");
    // The last card, 9s, takes the place of Kd at index 1, so removal does not keep the order. The
    // vacated slot 4 is reset to the empty card, and Qh, which the set does not hold, is ignored.
    set.RemoveAll(Cards("Kd Qh"));
    ASSERT_EQ(set.Count(), 4);
    EXPECT_EQ(set.At(1), Card("9s"));
    EXPECT_EQ(set.Data()[4], CardByte());
    // Each card of the other set is removed once.
    CardSet twice = Cards("7h 7h 7h");
    twice.RemoveAll(Cards("7h 7h"));
    EXPECT_EQ(twice.Count(), 1);

    const CardSet hand = Cards("As Kd");
    EXPECT_EQ(hand.Minus(hand).Count(), 0);
    EXPECT_EQ(hand.Minus(Cards("Qh")).Count(), 2);
    CardSet emptied = hand;
    // The set is its own argument here, so the list being read shrinks during the removal. The
    // block is kept for the next Add.
    emptied.RemoveAll(emptied);
    EXPECT_EQ(emptied.Count(), 0);
    EXPECT_EQ(emptied.Capacity(), 7);
    emptied.Add(Card("2c"));
    EXPECT_EQ(emptied.Capacity(), 7);
}

TEST(CardSet, JoinsAndCopiesInOrder)
{
    // Concat puts the argument's cards first: As joined with Kd Qh gives Kd, Qh, As.
    const CardSet joined = Cards("As").Concat(Cards("Kd Qh"));
    ASSERT_EQ(joined.Count(), 3);
    EXPECT_EQ(joined.At(0), Card("Kd"));
    EXPECT_EQ(joined.At(2), Card("As"));
    CardSet doubled = Cards("2c 3c 4c 5c");
    // Four cards added to themselves make eight, more than one block, so the storage has to grow
    // while it is also the source.
    doubled.AddAll(doubled);
    ASSERT_EQ(doubled.Count(), 8);
    EXPECT_EQ(doubled.At(7), Card("5c"));
    CardSet assigned = Cards("9h");
    assigned.Assign(assigned);
    assigned = doubled;
    EXPECT_EQ(assigned.Count(), 8);
    EXPECT_TRUE(assigned.Contains(Card("4c")));
    EXPECT_FALSE(assigned.Contains(Card("9h")));
}

TEST(CardSet, CountsSuitsRunsAndGaps)
{
    struct Case
    {
        const char* cards;
        int gaps;
        int run;
    };
    // Gaps count breaks between faces: 5-7-9 lacks the 6 and the 8, giving 2. An ace extends a run
    // at either end, and each case here with an ace counts one gap, even the ace alone. Equal
    // faces count once, and a wild card adds nothing to either figure.
    constexpr Case cases[] = {
        {"9h 7d 5c", 2, 1},    {"Ah 2d 4c", 1, 2}, {"Qh Kd Ac", 1, 3}, {"6h 7d 8c", 0, 3},
        {"Jh Qd Kc As", 1, 4}, {"Ah 2d 3c", 1, 3}, {"2h 4d 6c", 2, 1}, {"", 0, 0},
        {"7h 7d", 0, 1},       {"W Kh", 0, 1},     {"Ah", 1, 1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Cards(c.cards).CountStraightGaps(), c.gaps) << c.cards;
        EXPECT_EQ(Cards(c.cards).LongestRun(), c.run) << c.cards;
    }
    // Only As, Ks and 2s count; W and S belong to no suit.
    EXPECT_EQ(Cards("As Ks W S 2s 3h").MaxSuitCount(), 3);
    EXPECT_EQ(CardSet().MaxSuitCount(), 0);
    // The ace counts low and the limit itself is not above, so only the nine exceeds 7.
    EXPECT_TRUE(Cards("Ah 2d 7c 9s").HasAtMostCardsAbove(7, 1));
    EXPECT_FALSE(Cards("Ah 8d 7c 9s").HasAtMostCardsAbove(7, 1));
    EXPECT_TRUE(Cards("W S Kh").HasAtMostCardsAbove(0, 1));
}

TEST(CardMask, HandsOutTheDeckSpadesFirst)
{
    CardMask mask;
    mask.Fill();
    std::vector<CardByte> taken;
    // TakeNext hands out a card and takes it from the mask, returning false once nothing is left.
    for (CardByte card; mask.TakeNext(card);)
        taken.push_back(card);
    ASSERT_EQ(taken.size(), 52u);
    EXPECT_EQ(taken.front(), Card("2s"));
    EXPECT_EQ(taken[12], Card("As"));
    EXPECT_EQ(taken[13], Card("2h"));
    EXPECT_EQ(taken.back(), Card("Ac"));

    mask.Reset();
    // Wild cards are counted, not just marked: two go in and two come out, after the suited cards
    // and the semi-wild one.
    mask.AddCards(Cards("W W S Kd"));
    EXPECT_TRUE(mask.Contains(CardByte::Wild));
    EXPECT_TRUE(mask.Contains(Card("Kd")));
    EXPECT_FALSE(mask.Contains(Card("Kh")));
    std::vector<CardByte> special;
    for (CardByte card; mask.TakeNext(card);)
        special.push_back(card);
    EXPECT_EQ(special, (std::vector<CardByte>{Card("Kd"), CardByte::SemiWild, CardByte::Wild,
                                              CardByte::Wild}));
}

TEST(CardMask, RemovesCardsAndIgnoresNonCards)
{
    CardMask mask;
    mask.Fill();
    // A filled mask holds no wild card, so removing one must not push its count below zero.
    mask.RemoveCards(Cards("As Kd W"));
    mask.AddCard(CardByte::NoCard);
    mask.RemoveCard(CardByte::NoCard);
    EXPECT_FALSE(mask.Contains(Card("As")));
    EXPECT_FALSE(mask.Contains(CardByte::Wild));
    EXPECT_FALSE(mask.Contains(CardByte::NoCard));
    // A card of no known suit lands in the clubs word.
    mask.Reset();
    mask.AddCard(0x05);
    EXPECT_TRUE(mask.Contains(Card("7c")));
    int count = 0;
    for (CardByte card; mask.TakeNext(card);)
        ++count;
    EXPECT_EQ(count, 1);
}

TEST(Combination, WalksChoicesInLexicographicOrder)
{
    Combination choice(7, 5);
    std::vector<std::vector<int>> seen;
    // Next has to be called before the first choice is read. Five of seven gives 21 choices.
    while (choice.Next())
    {
        std::vector<int> indexes;
        for (int i = 0; i < 5; ++i)
            indexes.push_back(choice.At(i));
        seen.push_back(indexes);
    }
    ASSERT_EQ(seen.size(), 21u);
    EXPECT_EQ(seen[0], (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(seen[1], (std::vector<int>{0, 1, 2, 3, 5}));
    EXPECT_EQ(seen[20], (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(choice.At(5), -1);

    Combination whole(3, 3);
    EXPECT_TRUE(whole.Next());
    EXPECT_FALSE(whole.Next());
    // Too few items, an empty choice and a negative size yield nothing; 100 over 60 is refused as
    // well, though such choices exist.
    for (auto [n, k] : {std::pair{2, 3}, {5, 0}, {5, -1}, {100, 60}})
    {
        Combination impossible(n, k);
        EXPECT_FALSE(impossible.Next());
        EXPECT_EQ(impossible.At(0), -1);
    }
}
} // namespace
