/*
 * Deals a seat and a dealer from plain card numbers and checks what BjAdviceRequest::Ask decides,
 * then what BjAdvice::ReportHand writes about that decision. A Decision holds the cards, both
 * hands, the rules, the AI and the advice state, so a test can change a rule after dealing and
 * before asking. Ask returns a BjAI action, and Report passes that action on to get the text,
 * chart and marker position.
 */
#include "games/blackjack/BjAdviceRequest.h"

#include "games/blackjack/BjAI.h"
#include "games/blackjack/BjActions.h"
#include "games/blackjack/BjAdvice.h"
#include "games/blackjack/BjHand.h"
#include "games/blackjack/BjRules.h"
#include "tests/games/blackjack/BjTestCards.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// A seat's hand against the dealer's hole card and up-card, under the starting rules.
struct Decision
{
    Decision(const std::vector<int>& seatCards, int hole, int up) : seat(1), dealer(4)
    {
        cards.Deal(seat, seatCards);
        cards.Deal(dealer, {hole}, false);
        cards.Deal(dealer, {up});
    }

    int32_t Ask(bool affordable = true, bool human = true)
    {
        return BjAdviceRequest::Ask(ai, seat, dealer, rules, affordable, human, &adviceState);
    }

    BjAdvice::HandReport Report()
    {
        return BjAdvice::ReportHand(seat, dealer, BjActions::Of(seat, rules, true), Ask());
    }

    // Declared before the hands, so it is destroyed after them.
    BjTestCards cards;
    BjHand seat;
    BjHand dealer;
    BjRules rules;
    BjAI ai;
    // Passed by address to each Ask, so whatever a call stores there stays with this Decision.
    int32_t adviceState = 0;
};

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}
} // namespace

// The up-card is the dealer's second card: his first is the hole card.
TEST(BjAdviceRequest, TheSeatsCardsTheDealersUpCardAndTheRulesReachTheDecision)
{
    EXPECT_EQ(Decision({10, 6}, 5, 10).Ask(), BjAI::kSurrender);
    EXPECT_EQ(Decision({10, 6}, 10, 5).Ask(), BjAI::kStand);
    // The same 16 against 10 as above: with surrender switched off the advice becomes a hit.
    Decision noSurrender({10, 6}, 5, 10);
    noSurrender.rules.surrender = 0;
    EXPECT_EQ(noSurrender.Ask(), BjAI::kHit);
    Decision elevenOnly({4, 5}, 10, 4);
    elevenOnly.rules.doubleRule = 0;
    EXPECT_EQ(elevenOnly.Ask(), BjAI::kHit);
    EXPECT_EQ(Decision({4, 5}, 10, 4).Ask(), BjAI::kDoubleDown);
    EXPECT_EQ(Decision({4, 5}, 10, 4).Ask(false), BjAI::kHit);

    // Both seats split their aces, but the computer's call sets the advice state to 1 while the
    // human's leaves it at 0.
    Decision computer({1, 1}, 10, 6);
    EXPECT_EQ(computer.Ask(true, false), BjAI::kSplit);
    EXPECT_EQ(computer.adviceState, 1);
    Decision human({1, 1}, 10, 6);
    EXPECT_EQ(human.Ask(true, true), BjAI::kSplit);
    EXPECT_EQ(human.adviceState, 0);
}

TEST(BjAdviceRequest, TheHandReportShowsTheAdvicesChartCell)
{
    const BjAdvice::HandReport surrender = Decision({10, 6}, 5, 10).Report();
    EXPECT_TRUE(Contains(surrender.text, "Your hand: Hard 16\n"));
    EXPECT_TRUE(Contains(surrender.text, "Recommendation: Surrender\nReason: The dealer has a "
                                         "strong up-card and you are very weak with 16."));
    // ChartPosition gives 112, 18 for 16 against 10 on this chart; the report adds 39 and 60 to
    // place the marker.
    EXPECT_EQ(surrender.chart, 5047);
    EXPECT_EQ(surrender.markerX, 112 + 39);
    EXPECT_EQ(surrender.markerY, 18 + 60);

    const BjAdvice::HandReport aces = Decision({1, 1}, 10, 7).Report();
    EXPECT_TRUE(Contains(aces.text, "Your hand: Soft 12\nYour status: Strong\n"));
    EXPECT_TRUE(Contains(aces.text, "Recommendation: Split\nReason: Always split Aces"));
    EXPECT_EQ(aces.chart, 5046);
    EXPECT_EQ(aces.markerY, 60);

    const BjAdvice::HandReport soft18 = Decision({1, 7}, 10, 9).Report();
    EXPECT_TRUE(Contains(soft18.text, "Recommendation: Hit\nReason: You have a soft 18.  "
                                      "Expecting a 10 down card, the dealer would have 19."));
    EXPECT_EQ(soft18.chart, 5045);

    // The dealer has no cards here, so there is no up-card to report on and the text stays empty.
    BjTestCards cards;
    BjHand seat(0);
    BjHand dealer(4);
    cards.Deal(seat, {10, 6});
    EXPECT_TRUE(BjAdvice::ReportHand(seat, dealer, BjActions(), BjAI::kHit).text.empty());
}
