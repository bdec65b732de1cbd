/*
 * Deals chosen ranks into hands and checks what the hand makes of them: totals and labels, what
 * may be doubled or split, the result against the dealer, and where cards and markers lie on the
 * felt. New cards go to the current split hand, so the order of Deal, Split and FinishHand decides
 * which hand grows. Split makes the new hand the current one, and FinishHand moves back towards
 * hand 0. Ranks are given with the ace as 1.
 */
#include "games/blackjack/BjHand.h"

#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "games/blackjack/BjCard.h"
#include "tests/games/blackjack/BjTestCards.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// One hand together with the source of its cards. Members are destroyed in reverse order, so the
// hand goes before the cards it was dealt from.
struct Seat
{
    explicit Seat(int seat = 0) : hand(seat) {}

    // Returns the seat itself, so that a deal can be chained on a temporary, which lives until the
    // end of the full expression.
    Seat& Deal(const std::vector<int>& ranks)
    {
        cards.Deal(hand, ranks);
        return *this;
    }

    BjTestCards cards;
    BjHand hand;
};

// As a std::string, so that comparing it with a literal compares the text and not a pointer.
std::string LabelOf(const BjHand& hand, int splitHand)
{
    return hand.GetLabel(splitHand)->GetText();
}
} // namespace

TEST(BjHand, TotalsLabelsPairsAndNaturals)
{
    const struct
    {
        std::vector<int> ranks;
        // The soft total takes one ace as 11 and further aces as 1: {1, 1, 9} is 11 + 1 + 9 = 21,
        // and hard 11.
        int soft;
        int hard;
        // The soft total while it is at most 21, otherwise the hard one: {1, 6, 10} is soft 27, so
        // it plays as 17 and the label drops the soft figure.
        int value;
        const char* label;
        // Two cards of equal value make a pair, whatever their ranks: a king and a queen do, three
        // sevens do not.
        bool pair;
        bool blackjack;
    } cases[] = {
        {{1, 1, 9}, 21, 11, 21, "21/11", false, false},
        {{1, 6, 10}, 27, 17, 17, "17", false, false},
        {{1, 6}, 17, 7, 17, "17/7", false, false},
        {{13, 12}, 20, 20, 20, "20", true, false},
        {{13, 13}, 20, 20, 20, "20", true, false},
        {{1, 1}, 12, 2, 12, "12/2", true, false},
        {{1, 12}, 21, 11, 21, "21/11", false, true},
        {{10, 1}, 21, 11, 21, "21/11", false, true},
        {{7, 7, 7}, 21, 21, 21, "21", false, false},
        {{5, 6}, 11, 11, 11, "11", false, false},
        {{10, 6, 9}, 25, 25, 25, "25", false, false},
    };
    for (const auto& c : cases)
    {
        Seat seat;
        seat.Deal(c.ranks);
        seat.hand.UpdateTotal(true);
        EXPECT_EQ(seat.hand.GetSoftTotal(), c.soft);
        EXPECT_EQ(seat.hand.GetHardTotal(), c.hard);
        EXPECT_EQ(seat.hand.GetValue(), c.value);
        EXPECT_EQ(LabelOf(seat.hand, 0), c.label);
        EXPECT_TRUE(seat.hand.GetLabel(0)->IsVisible());
        EXPECT_EQ(seat.hand.IsPair(), c.pair);
        EXPECT_EQ(seat.hand.IsBlackjack(), c.blackjack);
    }
}

TEST(BjHand, AnAceAndATenAfterASplitAreNoNatural)
{
    Seat seat;
    seat.Deal({1, 1});
    ASSERT_TRUE(seat.hand.Split());
    // The queen goes to the new hand, the current one, and makes 21 with its ace. The seat is
    // still not done, because the other ace has yet to be played.
    seat.Deal({12});
    EXPECT_EQ(seat.hand.GetValue(), 21);
    EXPECT_FALSE(seat.hand.IsBlackjack());
    EXPECT_TRUE(seat.hand.IsSplitAces());
    EXPECT_FALSE(seat.hand.IsDone());
}

TEST(BjHand, TheDoubleDownRuleAllowsTheTotalsItNames)
{
    // Rules 0 "11 only" to 4 "Anything".
    const struct
    {
        std::vector<int> ranks;
        // Indexed by the rule number. Rule 3 turns away a hand whose ace can still count 11, but
        // takes {1, 6, 10}, where the ace has to count 1.
        bool allowed[5];
    } cases[] = {
        {{5, 6}, {true, true, true, true, true}},
        {{4, 6}, {false, true, true, true, true}},
        {{4, 5}, {false, false, true, true, true}},
        {{3, 5}, {false, false, false, true, true}},
        {{1, 9}, {false, true, true, false, true}},   // soft 20 is also hard 10
        {{1, 8}, {false, false, true, false, true}},  // soft 19 is also hard 9
        {{1, 6}, {false, false, false, false, true}}, // soft 17
        {{1, 6, 10}, {false, false, false, true, true}},
        {{1, 1, 9}, {false, false, false, false, true}}, // hard 11, but soft 21
    };
    for (const auto& c : cases)
    {
        Seat seat;
        seat.Deal(c.ranks);
        for (int rule = 0; rule < 5; ++rule)
            EXPECT_EQ(seat.hand.CanDouble(rule), c.allowed[rule]) << c.ranks[1] << " " << rule;
        // A rule number past the last one allows nothing, not even a total of 11.
        EXPECT_FALSE(seat.hand.CanDouble(5));
    }
}

TEST(BjHand, ComparingWithTheDealerSetsTheMarkerOfTheResult)
{
    const struct
    {
        std::vector<int> player;
        std::vector<int> dealer;
        bool surrendered;
        // Result and marker are separate answers. A bust hand loses even to a dealer with the same
        // 25, and like a surrendered one it gets no marker. A natural keeps its own marker even
        // when the result is a push.
        BjHand::Result result;
        int16_t marker;
    } cases[] = {
        {{7, 7, 7}, {1, 13}, false, BjHand::kPush, BjHand::kPushMarker},
        {{1, 13}, {7, 7, 7}, false, BjHand::kWin, BjHand::kBlackjackMarker},
        {{1, 13}, {1, 12}, false, BjHand::kPush, BjHand::kBlackjackMarker},
        {{10, 6, 9}, {10, 6, 9}, false, BjHand::kLose, BjHand::kNoMarker},
        {{10, 6}, {10, 9}, true, BjHand::kLose, BjHand::kNoMarker},
        {{10, 6}, {10, 6, 8}, false, BjHand::kWin, BjHand::kWinMarker},
        {{10, 8}, {10, 9}, false, BjHand::kLose, BjHand::kLoseMarker},
        {{10, 8}, {1, 7}, false, BjHand::kPush, BjHand::kPushMarker},
        {{10, 9}, {1, 7}, false, BjHand::kWin, BjHand::kWinMarker},
    };
    for (const auto& c : cases)
    {
        Seat player(1);
        Seat dealer(BjHand::kDealerSeat);
        player.Deal(c.player);
        dealer.Deal(c.dealer);
        player.hand.SetSurrendered(c.surrendered);
        EXPECT_EQ(player.hand.CompareWithDealer(dealer.hand), c.result);
        EXPECT_EQ(player.hand.GetMarker(0), c.marker);
        EXPECT_EQ(player.hand.GetResultView(0)->IsVisible(), c.marker != BjHand::kNoMarker);
    }
}

TEST(BjHand, AHandIsDoneWhenTheDealerHasNothingLeftToBeat)
{
    // A hand with no cards counts as done, so an empty seat gives the dealer nothing to play for.
    Seat empty;
    EXPECT_TRUE(empty.hand.IsDone());
    EXPECT_TRUE(Seat().Deal({1, 10}).hand.IsDone());
    EXPECT_TRUE(Seat().Deal({10, 6, 8}).hand.IsDone());
    EXPECT_FALSE(Seat().Deal({10, 6}).hand.IsDone());
    Seat surrendered;
    surrendered.Deal({10, 6}).hand.SetSurrendered(true);
    EXPECT_TRUE(surrendered.hand.IsDone());

    Seat split;
    split.Deal({8, 8});
    split.hand.Split();
    // The newer hand goes bust at 8 + 10 + 10 = 28, but the seat is not done while hand 0 can
    // still stand. That hand then reaches 17 and goes bust at 22, which leaves no live hand.
    split.Deal({10, 10});
    EXPECT_FALSE(split.hand.IsDone());
    split.hand.FinishHand();
    split.Deal({9});
    EXPECT_FALSE(split.hand.IsDone());
    split.Deal({5});
    EXPECT_TRUE(split.hand.IsDone());
}

// Seat 0 splits three times: hand 0 goes to slot 0, hand 1 to slot 1, hand 2 to slot 2 and, when
// hand 2 itself is split, on to slot 3 with the new hand in slot 4.
TEST(BjHand, SplitsLayTheHandsOutInTheirSlotsAndAreNeverMoreThanFour)
{
    Seat seat;
    seat.Deal({8, 8});
    // Kept before the split, to check that the same cards move: the first stays in hand 0 and the
    // second opens hand 1.
    BjCard* first = seat.hand.CardOf(0, 0);
    BjCard* second = seat.hand.CardOf(0, 1);
    ASSERT_TRUE(seat.hand.Split());
    EXPECT_EQ(seat.hand.GetHands(), 2);
    EXPECT_EQ(seat.hand.GetCurrent(), 1);
    EXPECT_EQ(seat.hand.CardOf(1, 0), second);
    EXPECT_EQ(first->GetX(), 469);
    EXPECT_EQ(first->GetY(), 174);
    EXPECT_EQ(second->GetX(), 548);
    EXPECT_EQ(second->GetY(), 174);

    // Each further card of a player's hand lies 12 to the right of the one before and 6 higher, so
    // that the corners stay readable.
    seat.Deal({8});
    EXPECT_EQ(seat.hand.CardOf(1, 1)->GetX(), 548 + 12);
    EXPECT_EQ(seat.hand.CardOf(1, 1)->GetY(), 174 - 6);
    ASSERT_TRUE(seat.hand.Split());
    EXPECT_EQ(seat.hand.GetCurrent(), 2);
    EXPECT_EQ(seat.hand.CardOf(2, 0)->GetX(), 515);
    EXPECT_EQ(seat.hand.CardOf(2, 0)->GetY(), 89);

    seat.Deal({8});
    BjCard* third = seat.hand.CardOf(2, 1);
    ASSERT_TRUE(seat.hand.Split());
    EXPECT_EQ(seat.hand.GetHands(), 4);
    EXPECT_EQ(seat.hand.GetCurrent(), 3);
    EXPECT_EQ(seat.hand.CardOf(2, 0)->GetX(), 469);
    EXPECT_EQ(seat.hand.CardOf(2, 0)->GetY(), 89);
    EXPECT_EQ(seat.hand.CardOf(3, 0), third);
    EXPECT_EQ(third->GetX(), 548);
    EXPECT_EQ(third->GetY(), 89);
    EXPECT_EQ(seat.hand.GetLabel(3)->GetX(), 547);

    // The hand is a pair again, so it is the limit of four hands that refuses the split. The
    // refusal leaves the hands and their cards as they were.
    seat.Deal({8});
    EXPECT_TRUE(seat.hand.IsPair());
    EXPECT_FALSE(seat.hand.Split());
    EXPECT_EQ(seat.hand.GetHands(), 4);
    EXPECT_EQ(seat.hand.GetCardCount(), 2);
}

// The newest hand is played first; finishing it goes back down to the lower ones.
TEST(BjHand, FinishingASplitHandWalksBackToTheNearestUnfinishedOne)
{
    Seat seat;
    seat.Deal({8, 8});
    seat.hand.Split();
    seat.Deal({8});
    seat.hand.Split();
    EXPECT_EQ(seat.hand.GetCurrent(), 2);
    seat.hand.FinishHand();
    EXPECT_EQ(seat.hand.GetCurrent(), 1);
    EXPECT_TRUE(seat.hand.IsHandFinished(2));
    // Highlighting must not change which hand is current: the next FinishHand still goes from hand
    // 1 to hand 0.
    seat.hand.HighlightCurrentHand();
    seat.hand.FinishHand();
    EXPECT_EQ(seat.hand.GetCurrent(), 0);
    // There is no hand below 0 to go to, so the current hand stays 0 and is only marked as
    // finished. Asking about a hand number out of range gives false.
    seat.hand.FinishHand();
    EXPECT_EQ(seat.hand.GetCurrent(), 0);
    EXPECT_TRUE(seat.hand.IsHandFinished(0));
    EXPECT_FALSE(seat.hand.IsHandFinished(4));
    EXPECT_FALSE(seat.hand.IsHandFinished(-1));
}

TEST(BjHand, TheDealersTotalStaysHiddenWhileHisHoleCardIsDown)
{
    BjTestCards cards;
    BjHand dealer(BjHand::kDealerSeat);
    // The ace is the hole card, dealt face down. Until it is turned up, asking for the totals
    // leaves the label hidden and its text empty, so the 6 beside it does not give the total away.
    cards.Deal(dealer, {1}, false);
    cards.Deal(dealer, {6});
    dealer.UpdateAllTotals(true);
    EXPECT_FALSE(dealer.GetLabel(0)->IsVisible());
    EXPECT_EQ(LabelOf(dealer, 0), "");
    dealer.CardOf(0, 0)->ShowFace();
    dealer.UpdateAllTotals(true);
    EXPECT_TRUE(dealer.GetLabel(0)->IsVisible());
    EXPECT_EQ(LabelOf(dealer, 0), "17/7");
    // The dealer's cards lie side by side, 15 apart in one row, without the upward step of a
    // player's hand.
    EXPECT_EQ(dealer.CardOf(0, 1)->GetX(), 265 + 15);
    EXPECT_EQ(dealer.CardOf(0, 1)->GetY(), 70);
    dealer.UpdateAllTotals(false);
    EXPECT_FALSE(dealer.GetLabel(0)->IsVisible());
}

TEST(BjHand, CardBytesAndTheLimitOfASplitHand)
{
    BjTestCards cards;
    BjHand hand(2);
    hand.AddCard(cards.Make(1, 3));
    hand.AddCard(cards.Make(13, 1));
    hand.AddCard(cards.Make(2, 0));
    std::array<uint8_t, BjHand::kCardBytes> bytes;
    // A value that no card here gives, so the check of byte 3 shows that nothing else was put
    // after the third card.
    bytes.fill(0xFF);
    hand.GetCardBytes(bytes);
    // The low digit is the rank less one and the high digit the second argument of Make: (13, 1)
    // gives 0x1C.
    EXPECT_EQ(bytes[0], 0x30);
    EXPECT_EQ(bytes[1], 0x1C);
    EXPECT_EQ(bytes[2], 0x01);
    EXPECT_EQ(bytes[3], 0xFF);

    // Starts at 3 for the cards already held. Once the hand is full, AddCard answers false and the
    // number of cards does not change.
    for (int i = 3; i < BjHand::kMostCards; ++i)
        EXPECT_TRUE(hand.AddCard(cards.Make(2)));
    EXPECT_FALSE(hand.AddCard(cards.Make(2)));
    EXPECT_EQ(hand.GetCardCount(), BjHand::kMostCards);
    hand.GetCardBytes(bytes);
    EXPECT_EQ(bytes[20], 0x01);

    hand.Reset();
    EXPECT_EQ(hand.Count(), 0);
    EXPECT_EQ(hand.GetCardCount(), 0);
    EXPECT_EQ(hand.CardOf(0, 0), nullptr);
    // An emptied hand starts again at the first card place of its seat.
    EXPECT_EQ(hand.GetNextCardX(), 192);
    EXPECT_EQ(hand.GetNextCardY(), 236);
}

TEST(BjHand, AMarkerSitsInTheMiddleOfItsCards)
{
    Seat seat;
    seat.Deal({10, 8});
    seat.hand.ShowMarker(BjHand::kWinMarker);
    kelView& view = *seat.hand.GetResultView(0);
    EXPECT_TRUE(view.IsVisible());
    // Without pictures every size is 0: the middle of the two cards' corners.
    EXPECT_EQ(view.GetX(), 515 + 6);
    EXPECT_EQ(view.GetY(), 174 - 3);
}
