/*
 * Drives the table, deck, cards and seats that the fixture sets up and compares card values,
 * sprite places, card sets and sort order with numbers worked out by hand. A test first calls Sit,
 * picks a game where the rules matter, then moves cards by dealing, discarding or Give. Flights
 * advance only as RunOneFrame is called, so positions are read once the sprite has no motion left.
 * Card lists run newest first: index 0 is the last card dealt or given, and many expected values
 * depend on that order.
 */
#include "engine/kel/kelList.h"
#include "engine/kel/kelMotion.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/Random.h"
#include "games/poker/table/CardMotion.h"
#include "tests/games/poker/PokerTableFixture.h"

#include <set>

namespace poker_table
{
namespace
{
// Card numbers: suit block 13s (spades, clubs, diamonds, hearts) + rank (0 ace ... 12 king).
constexpr int32_t kAceOfSpades = 0;
constexpr int32_t kQueenOfSpades = 11;
// Ranks count from 0 for the ace, so the three is rank 2 and 13 + 2 gives card 15; in the same way
// the nine of hearts is 39 + 8 = 47.
constexpr int32_t kThreeOfClubs = 13 + 2;
constexpr int32_t kNineOfHearts = 39 + 8;
constexpr int32_t kKingOfDiamonds = 26 + 12;

TEST_F(PokerTableTest, DeckValuesRankIndexesAndCardBytes)
{
    Sit();
    Deck& deck = *table->GetDeck();
    for (int32_t i = 0; i < Deck::kCards; ++i)
    {
        const Card& card = *deck.CardAt(i);
        const int32_t rank = i % 13;
        EXPECT_EQ(card.GetNumber(), i);
        // The ace counts 11 and the rest count their face up to a cap of 10: rank 8 gives 9, while
        // ranks 9 to 12 all give 10.
        EXPECT_EQ(card.GetValue(), rank == 0 ? 11 : std::min(rank + 1, 10));
        // The rank index puts the ace above the king, 13 against 12; other cards keep their plain
        // rank.
        EXPECT_EQ(card.GetRankIndex(), rank == 0 ? 13 : rank);
        EXPECT_EQ(card.GetCardByte(), CardByte::FromCardNumber(i));
    }
    EXPECT_EQ(deck.CardAt(kAceOfSpades)->GetCardByte(), CardByte(CardByte::Spades + CardByte::Ace));
    EXPECT_EQ(deck.CardAt(kThreeOfClubs)->GetCardByte(),
              CardByte(CardByte::Clubs + CardByte::Three));
    EXPECT_EQ(deck.CardAt(kKingOfDiamonds)->GetCardByte(),
              CardByte(CardByte::Diamonds + CardByte::King));
    // In variants 6 and 13 the ace ranks lowest. Its rank index drops from 13 to 0 once
    // SetCardValues has run after the switch, while its value stays 11.
    for (int32_t lowball : {6, 13})
    {
        table->SetVariant(lowball);
        deck.SetCardValues();
        EXPECT_EQ(deck.CardAt(kAceOfSpades)->GetRankIndex(), 0);
        EXPECT_EQ(deck.CardAt(kAceOfSpades)->GetValue(), 11);
    }
}

TEST_F(PokerTableTest, ShuffleNeverDrawsTheLastPosition)
{
    Sit();
    Deck& deck = *table->GetDeck();
    // Every exchange draws j from 0 to 50.
    deck.GetRandom().Seed(77);
    // A second generator with the same seed replays the deck's draws, so the expected order can be
    // built here without touching the deck. This holds only while Shuffle draws the same count of
    // numbers, in the same order and with the same limit.
    Random copy;
    copy.Seed(77);
    deck.Shuffle();
    std::vector<int32_t> order(52);
    for (int32_t i = 0; i < 52; ++i)
        order[i] = i;
    // Five passes over 52 places make 260 draws. Since a draw never gives 51, the last place is
    // exchanged only when i itself is 51, once in each pass.
    for (int32_t pass = 0; pass < 5; ++pass)
        for (int32_t i = 0; i < 52; ++i)
            std::swap(order[i], order[copy.Next(51)]);
    for (int32_t i = 0; i < 52; ++i)
        EXPECT_EQ(deck.CardAt(i)->GetNumber(), order[i]);
    EXPECT_EQ(table->GetDealtCount(), 0);
}

TEST_F(PokerTableTest, ABackShownUnraisedLiesUnderTheTable)
{
    Sit();
    Card& card = *FindCard(5);
    // The argument picks the drawing priority: 0 lays the back at 9, 1 lifts it to 100.
    card.ShowBack(0);
    EXPECT_EQ(card.GetSprite()->GetPriority(), 9);
    EXPECT_EQ(card.GetSprite()->GetCel(), Card::kBackCel);
    card.ShowBack(1);
    EXPECT_EQ(card.GetSprite()->GetPriority(), 100);
    card.ShowFace();
    EXPECT_EQ(card.GetSprite()->GetView(), Card::kPicture);
}

TEST_F(PokerTableTest, DealtCardsFlyToTheirSeatsPlaces)
{
    Sit();
    table->SetGame(3);
    table->SetDealer(0);
    struct Case
    {
        int32_t chair;
        int32_t faceUp;
        int32_t dx;
        int32_t dy;
    };
    // The offsets are what is left after the seat's own position and 13 pixels per card. For chair
    // 0 the first card lands at 13 + 73 = 86 right of the seat and the second at 99.
    for (const Case& c : {Case{0, 0, 73, 8}, Case{1, 1, 99, -10}, Case{2, 0, -98, 8},
                          Case{5, 1, -72, -10}, Case{7, 0, 73, 8}})
    {
        PokerPlayer& seat = Seat(c.chair);
        // The landing place depends on how many cards the seat holds, so the seat starts empty and
        // n matches the card's place in the row.
        seat.EmptyCardLists();
        for (int32_t n = 1; n <= 2; ++n)
        {
            ASSERT_EQ(table->DealCard(&seat, 1, 0, nullptr, 0, 0, c.faceUp), PokerGame::kDealt);
            // Face-up cards go into the seat's extra list and face-down ones into its ordinary
            // list; in both the new card is at index 0.
            Card* card = static_cast<Card*>(
                (c.faceUp ? seat.GetExtraCardList() : seat.GetCardList())->At(0));
            ASSERT_NE(card->GetSprite()->GetMotion(), nullptr);
            EXPECT_EQ(card->GetSprite()->GetPriority(), CardMotion::kFlightPriority);
            // The limit of 200 frames keeps a flight that never ends from hanging the run; the
            // position checks after it would then fail.
            for (int32_t frame = 0; frame < 200 && card->GetSprite()->GetMotion(); ++frame)
                RunOneFrame(*game);
            EXPECT_EQ(card->GetSprite()->GetX(), seat.GetSeatX() + 13 * n + c.dx) << c.chair;
            EXPECT_EQ(card->GetSprite()->GetY(), seat.GetSeatY() + c.dy) << c.chair;
            // The flight priority is only for the way there: on landing a face-up card takes 200
            // and a face-down one 9.
            EXPECT_EQ(card->GetSprite()->GetPriority(), c.faceUp ? 200 : 9);
        }
    }
}

TEST_F(PokerTableTest, BoardCardsFormACrossAroundTheFifthSlot)
{
    Sit();
    table->SetGame(20);
    PokerPlayer& board = *table->GetBoardSeat();
    // Each row is x offset, y offset and priority, in dealing order. The fifth card sits at (99,
    // 1), with the first and third 22 away from it in y and the second and fourth 13 away in x.
    // The priorities do not follow the dealing order: the centre card, dealt last, has 102 and so
    // lies between its neighbours.
    constexpr int32_t kSlots[5][3] = {
        {99, -21, 100}, {86, 1, 101}, {99, 23, 104}, {112, 1, 103}, {99, 1, 102}};
    for (const auto& slot : kSlots)
    {
        table->DealBoardCard(&board, nullptr);
        Card* card = board.CardAt(0);
        for (int32_t frame = 0; frame < 400 && card->GetSprite()->GetMotion(); ++frame)
            RunOneFrame(*game);
        EXPECT_EQ(card->GetSprite()->GetX(), board.GetSeatX() + slot[0]);
        EXPECT_EQ(card->GetSprite()->GetY(), board.GetSeatY() + slot[1]);
        EXPECT_EQ(card->GetSprite()->GetPriority(), slot[2]);
    }
    table->SetBoardPosition(2);
    // 73 + 26 is 99, the x offset shared by the first, third and fifth slots.
    EXPECT_EQ(table->GetBoardMarker()->GetX(), board.GetSeatX() + 73 + 26);
    EXPECT_TRUE(table->GetBoardMarker()->IsVisible());
}

// Deals every card of the deck, discards them as a draw would, and deals on.
TEST_F(PokerTableTest, TheFiftyThirdCardComesFromTheReshuffledDiscards)
{
    Sit();
    table->SetGame(5);
    table->GetDeck()->Shuffle();
    PokerPlayer& seat = Seat(0);
    for (int32_t i = 0; i < 50; ++i)
        ASSERT_EQ(table->DealCard(&seat, 1, 0, nullptr, 0, 0, 0), PokerGame::kDealt);
    // Index 0 is read again each time because the list shrinks. The card leaves the seat before it
    // goes to the pile, so it is never in both.
    for (int32_t i = 0; i < 10; ++i)
    {
        Card* card = seat.CardAt(0);
        seat.GetCardList()->Remove(card);
        table->Discard(card);
    }
    // These two are cards 51 and 52 and use up the deck. The pile must be in its final order by
    // now, since its first card is noted next and has to be the one that the following deal hands
    // out.
    table->DealCard(&seat, 2, 0, nullptr, 0, 0, 0);
    EXPECT_EQ(table->GetDiscardCount(), 10);
    EXPECT_EQ(table->GetDiscardIndex(), 0);
    Card* first = static_cast<Card*>(table->GetDiscardPile()->At(0));
    table->DealCard(&seat, 1, 0, nullptr, 0, 0, 0);
    EXPECT_EQ(seat.CardAt(0), first);
    // The index counts how far dealing has gone into the pile; one card taken moves it from 0 to
    // 1.
    EXPECT_EQ(table->GetDiscardIndex(), 1);
}

TEST_F(PokerTableTest, AnEmptyDeckAndDiscardPileDealNothing)
{
    Sit();
    table->SetGame(5);
    table->GetDeck()->Shuffle();
    kelScript caller;
    caller.Init(nullptr);
    caller.ClearTimer();
    PokerPlayer& seat = Seat(0);
    for (int32_t i = 0; i < 52; ++i)
        table->DealCard(&seat, 1, 0, nullptr, 0, 0, 0);
    // Nothing was discarded: there is no card to deal, and the caller does not wait for one.
    EXPECT_EQ(table->DealCard(&seat, 1, 0, &caller, 0, 0, 0), PokerGame::kDeckEmpty);
    EXPECT_EQ(seat.CountCards(), 52);
    // Collecting pointers in a set shows that the 52 cards held are 52 different ones, none dealt
    // twice.
    std::set<Card*> held;
    for (int32_t i = 0; i < seat.CountCards(); ++i)
        held.insert(seat.CardAt(i));
    EXPECT_EQ(held.size(), 52u);
    RunOneFrame(*game);
    caller.Update();
    // After a frame and an update the script is still in state 0, so the failed deal did not move
    // it on.
    EXPECT_EQ(caller.GetState(), 0);
    // Stud answers 3 as soon as the deck is used up.
    table->SetGame(3);
    EXPECT_EQ(table->DealCard(&seat, 1, 0, nullptr, 0, 0, 0), PokerGame::kDeckEmpty);
    seat.EmptyCardLists();
}

TEST_F(PokerTableTest, ReshuffleKeepsTheCardsAlreadyDealtFromThePile)
{
    Sit();
    for (int32_t number = 0; number < 8; ++number)
        table->Discard(FindCard(number));
    table->ReshuffleDiscards();
    std::set<int32_t> numbers;
    // A card that the reshuffle duplicated would leave fewer than eight numbers in the set.
    for (int32_t i = 0; i < 8; ++i)
        numbers.insert(static_cast<Card*>(table->GetDiscardPile()->At(i))->GetNumber());
    EXPECT_EQ(numbers.size(), 8u);
    EXPECT_EQ(table->GetDiscardCount(), 8);
    // Gathering has to clear both the pile's list and the separate discard count; the two are
    // checked one by one.
    table->GatherCards(1);
    EXPECT_EQ(table->GetDiscardPile()->Count(), 0);
    EXPECT_EQ(table->GetDiscardCount(), 0);
}

TEST_F(PokerTableTest, CardSetsOfASeat)
{
    Sit();
    table->SetGame(3);
    PokerPlayer& seat = Seat(1);
    // Dealt first to last: hole, hole, four up, hole.
    Give(seat, {kAceOfSpades, kThreeOfClubs, kNineOfHearts, kQueenOfSpades, 20, 30, 40});
    // Builds an expected set from card numbers, with -1 standing for the wild byte.
    const auto bytes = [](std::initializer_list<int32_t> numbers)
    {
        CardSet set;
        for (int32_t n : numbers)
            set.Add(n == -1 ? CardByte(CardByte::Wild) : CardByte::FromCardNumber(n));
        return set;
    };
    // Compares without regard to order: equal counts, and each card of a found in b.
    const auto same = [](const CardSet& a, const CardSet& b)
    {
        if (a.Count() != b.Count())
            return false;
        for (int32_t i = 0; i < a.Count(); ++i)
            if (!b.Contains(a.At(i)))
                return false;
        return true;
    };
    EXPECT_EQ(seat.GetCards().At(0), CardByte::FromCardNumber(40)); // newest first
    EXPECT_TRUE(same(seat.GetUpCards(), bytes({kNineOfHearts, kQueenOfSpades, 20, 30})));
    EXPECT_TRUE(same(seat.GetHoleCards(), bytes({kAceOfSpades, kThreeOfClubs, 40})));
    // The three of clubs and the nine of hearts turn into wild bytes, and the other five cards
    // keep their own.
    EXPECT_TRUE(same(seat.GetCardsThreesNinesWild(),
                     bytes({kAceOfSpades, -1, -1, kQueenOfSpades, 20, 30, 40})));
    EXPECT_TRUE(same(seat.GetCardsQueenOfSpadesWild(),
                     bytes({kAceOfSpades, kThreeOfClubs, kNineOfHearts, -1, 20, 30, 40})));
    seat.AddExtraCard(FindCard(28)); // a three of diamonds from the four-showing rule
    // Card 28 is 26 + 2, so it is a three as well. The extra card joins the four up cards, and
    // with the nine of hearts that makes two wild bytes in a set of five.
    EXPECT_TRUE(same(seat.GetUpCardsThreesNinesWild(), bytes({-1, kQueenOfSpades, 20, 30, -1})));
    // In game 15 only the first card dealt is a hole card and the next four are up.
    table->SetGame(15);
    Give(seat, {1, 2, 3, 4, 5});
    EXPECT_TRUE(same(seat.GetUpCards(), bytes({2, 3, 4, 5})));
    EXPECT_TRUE(same(seat.GetHoleCards(), bytes({1})));
    seat.EmptyCardLists();
    // A player without cards must give empty sets from these calls.
    PokerPlayer empty(3);
    EXPECT_EQ(empty.GetCards().Count(), 0);
    EXPECT_EQ(empty.GetUpCardsThreesNinesWild().Count(), 0);
}

TEST_F(PokerTableTest, BoardSetsOfCincinnatiAndCrissCross)
{
    Sit();
    PokerPlayer& board = *table->GetBoardSeat();
    // List index i holds card number i (the last given is index 0).
    Give(board, {4, 3, 2, 1, 0});
    // Turns a set back into card numbers, which here equal list indexes, so the expectations below
    // can be read as places in the board's list.
    const auto indexes = [](const CardSet& set)
    {
        std::set<int32_t> found;
        for (int32_t i = 0; i < set.Count(); ++i)
            for (int32_t n = 0; n < 5; ++n)
                if (set.At(i) == CardByte::FromCardNumber(n))
                    found.insert(n);
        return found;
    };
    EXPECT_EQ(indexes(board.GetCincinnatiCards(0)), (std::set<int32_t>{4}));
    // Argument n takes the first n + 1 cards dealt. The first one dealt is at index 4, so 1 gives
    // indexes 4 and 3.
    EXPECT_EQ(indexes(board.GetCincinnatiCards(1)), (std::set<int32_t>{3, 4}));
    EXPECT_EQ(indexes(board.GetCincinnatiCards(4)), (std::set<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(indexes(board.GetCrissCrossCards(0, 3)), (std::set<int32_t>{2, 4}));
    EXPECT_EQ(indexes(board.GetCrissCrossCards(1, 4)), (std::set<int32_t>{1, 3}));
    EXPECT_EQ(indexes(board.GetCrissCrossCards(1, 5)), (std::set<int32_t>{0, 1, 3}));
    EXPECT_EQ(indexes(board.GetCrissCrossCards(0, 0)), (std::set<int32_t>{}));
    table->SetBoardPosition(1); // card 3: the four of spades
    EXPECT_EQ(table->GetBoardCardSuit(), 0x40);
    EXPECT_EQ(table->IsBoardCardHigh(), 0);
    table->SetBoardPosition(4); // card 0: the ace
    EXPECT_EQ(table->IsBoardCardHigh(), 1);
    board.EmptyCardLists();
}

TEST_F(PokerTableTest, SortingPutsWildCardsFirstAndLowballAcesFirst)
{
    Sit();
    table->SetGame(16); // threes and nines wild
    PokerPlayer& seat = Seat(0);
    Give(seat, {11, 24, 37, kNineOfHearts, kThreeOfClubs}); // three queens, a nine, a three
    seat.SortCards();
    // Both wild cards come before the three queens, the nine ahead of the three.
    EXPECT_EQ(seat.CardAt(0)->GetNumber(), kNineOfHearts);
    EXPECT_EQ(seat.CardAt(1)->GetNumber(), kThreeOfClubs);
    for (int32_t i = 2; i < 5; ++i)
        EXPECT_EQ(seat.CardAt(i)->GetRank(), 11);
    table->SetGame(18); // the queen of spades wild
    Give(seat, {kKingOfDiamonds, kQueenOfSpades, 1});
    seat.SortCards();
    // The queen passes the king, which has the higher rank, because it is wild in game 18.
    EXPECT_EQ(seat.CardAt(0)->GetNumber(), kQueenOfSpades);
    table->SetGame(6);
    // Run after the change of game so that the ace takes its low rank index; the sort then puts
    // the ace first and the king last.
    table->GetDeck()->SetCardValues();
    Give(seat, {kKingOfDiamonds, 5, kAceOfSpades, 2});
    seat.SortCards();
    EXPECT_EQ(seat.CardAt(0)->GetNumber(), kAceOfSpades);
    EXPECT_EQ(seat.CardAt(3)->GetNumber(), kKingOfDiamonds);
    seat.ArrangeCards();
    // The last list entry takes the first place in the row, 73 + 13 * 1.
    EXPECT_EQ(seat.CardAt(3)->GetSprite()->GetX(), seat.GetSeatX() + 73 + 13);
    EXPECT_EQ(seat.CardAt(0)->GetSprite()->GetPriority(), 94);
    seat.EmptyCardLists();
}
} // namespace
} // namespace poker_table
