/*
 * Moves a bare BjTableState by hand and checks what each move leaves in its card arrays, results
 * and shoe index. No room, script or random shuffle takes part: a test writes the bytes of one
 * hand and the coming shoe cards, calls an action or a draw, and reads the arrays back. Cards
 * leave the shoe in the order written, so an expected hand follows from the order of the moves
 * alone.
 */
#include "games/blackjack/BjTableState.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
uint8_t Card(int32_t rank)
{
    // Ranks run from 1 for an ace to 13, and the byte takes them from 0. A plain 0 in a hand or
    // shoe means no card here, so the tests rely on an ace's byte not being 0.
    return BjWireBytes::CardByte(rank - 1, 0);
}

// A table whose seat 0 holds the cards given and whose shoe deals the ones given next.
BjTableState Table(std::vector<uint8_t> hand, std::vector<uint8_t> shoe)
{
    // The copies check no bounds: a hand may hold at most kHandCards cards, and the shoe list must
    // fit the shoe array. Places not written keep the state's initial values.
    BjTableState table;
    std::copy(hand.begin(), hand.end(), table.seats[0].hands[0].begin());
    table.seats[0].present = 1;
    std::copy(shoe.begin(), shoe.end(), table.shoe.begin());
    return table;
}

std::vector<uint8_t> Cards(const BjTableState& table, int32_t hand)
{
    const auto& cards = table.seats[0].hands[hand];
    // Cuts the hand at its first free place, so comparisons see just the cards held and not the
    // unused places behind them.
    return {cards.begin(), cards.begin() + table.seats[0].FirstFreeCard(hand)};
}

// A split plays the new hand first; when it is done, the hand below gets its second card.
TEST(BjTableStateMovesTest, ASplitPlaysTheNewHandFirstAndTheHandBelowThen)
{
    // The shoe's 3, 10 and 9 go out in that order: the split gives the 3 to hand 1, the hit adds
    // the 10, and the 9 reaches hand 0 only after hand 1 stands. Hand 1 has 21 by then, yet it
    // stays current until the stand.
    BjTableState table = Table({Card(8), Card(8)}, {Card(3), Card(10), Card(9)});
    table.ApplyAction(0, BjTableState::kSplit);
    EXPECT_EQ(table.seats[0].currentHand, 1);
    EXPECT_EQ(Cards(table, 0), std::vector<uint8_t>{Card(8)});
    EXPECT_EQ(Cards(table, 1), (std::vector<uint8_t>{Card(8), Card(3)}));
    table.ApplyAction(0, BjTableState::kHit);
    EXPECT_EQ(Cards(table, 1), (std::vector<uint8_t>{Card(8), Card(3), Card(10)}));
    table.ApplyAction(0, BjTableState::kStand);
    EXPECT_EQ(table.seats[0].currentHand, 0);
    EXPECT_EQ(Cards(table, 0), (std::vector<uint8_t>{Card(8), Card(9)}));
    table.ApplyAction(0, BjTableState::kStand);
    EXPECT_EQ(table.seats[0].currentHand, BjSeatRecord::kNoHand);
    EXPECT_EQ(table.shoeIndex, 3);
}

TEST(BjTableStateMovesTest, EachActionTakesTheCardsItShould)
{
    struct Case
    {
        const char* what;
        int32_t action;
        std::vector<uint8_t> hand;
        std::vector<uint8_t> after;
        uint8_t result;
        uint8_t currentHand;
    };
    // Every case meets a ten as the next card. Ace and 5 become 16 with the ace as 1, so hand 0
    // stays current; 10 and 6 become 26 and the hand closes. An unchanged hand shows that the
    // action took no card.
    const Case cases[] = {
        {"a hit to 22 with an ace is soft, not bust",
         BjTableState::kHit,
         {Card(1), Card(5)},
         {Card(1), Card(5), Card(10)},
         BjSeatRecord::kNone,
         0},
        {"a hit over 21 busts",
         BjTableState::kHit,
         {Card(10), Card(6)},
         {Card(10), Card(6), Card(10)},
         BjSeatRecord::kBust,
         BjSeatRecord::kNoHand},
        {"a double takes one card and finishes",
         BjTableState::kDouble,
         {Card(5), Card(6)},
         {Card(5), Card(6), Card(10)},
         BjSeatRecord::kFinished,
         BjSeatRecord::kNoHand},
        {"a surrender takes none",
         BjTableState::kSurrender,
         {Card(10), Card(6)},
         {Card(10), Card(6)},
         BjSeatRecord::kSurrender,
         BjSeatRecord::kNoHand},
        {"a natural only shows itself",
         BjTableState::kAnnounce,
         {Card(1), Card(13)},
         {Card(1), Card(13)},
         BjSeatRecord::kNone,
         BjSeatRecord::kNoHand},
    };
    for (const Case& c : cases)
    {
        BjTableState table = Table(c.hand, {Card(10)});
        table.ApplyAction(0, c.action);
        EXPECT_EQ(Cards(table, 0), c.after) << c.what;
        EXPECT_EQ(table.seats[0].result[0], c.result) << c.what;
        EXPECT_EQ(table.seats[0].currentHand, c.currentHand) << c.what;
    }
}

// The dealer stands on every 17, soft ones too, and a 0 byte in the shoe ends the drawing.
TEST(BjTableStateMovesTest, TheDealerDrawsToSeventeen)
{
    struct Case
    {
        std::vector<uint8_t> dealer;
        std::vector<uint8_t> shoe;
        int32_t drawn;
    };
    // In the third case 5 grows to 7, 9, 11 and then 21, four draws. In the fourth 5 becomes 7,
    // and the 0 stops the drawing before the ten is reached.
    const Case cases[] = {
        {{Card(1), Card(6)}, {Card(2)}, 0},
        {{Card(10), Card(6)}, {Card(1)}, 1},
        {{Card(2), Card(3)}, {Card(2), Card(2), Card(2), Card(10)}, 4},
        {{Card(2), Card(3)}, {Card(2), 0, Card(10)}, 1},
        // Fifteen aces count 15 but leave the dealer no place for a card.
        {std::vector<uint8_t>(BjTableState::kDealerCards, Card(1)), {Card(2)}, 0},
    };
    for (const Case& c : cases)
    {
        BjTableState table = Table({}, c.shoe);
        std::copy(c.dealer.begin(), c.dealer.end(), table.dealer.begin());
        int32_t drawn = 0;
        // A return of 0 covers all the stops, whether the total is enough, the shoe gives nothing
        // or no place is left, so the loop counts only cards really taken.
        while (table.DealerDrawOne() != 0)
            ++drawn;
        EXPECT_EQ(drawn, c.drawn) << c.dealer.size() << " " << int{c.shoe[0]};
    }
}

// A hand with every place taken gets no card, and the shoe keeps it for the next one.
TEST(BjTableStateMovesTest, AFullHandTakesNoCard)
{
    BjTableState table = Table(std::vector<uint8_t>(BjSeatRecord::kHandCards, Card(1)), {Card(9)});
    table.seats[0].currentHand = 0;
    EXPECT_EQ(table.DealToSeat(0), 0);
    EXPECT_EQ(table.shoeIndex, 0);
    // Freeing the last place lets the same 9 come out, which proves that the refused deal did not
    // use it up.
    table.seats[0].hands[0].back() = 0;
    EXPECT_EQ(table.DealToSeat(0), Card(9));
}
} // namespace
