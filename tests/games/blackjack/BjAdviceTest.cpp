/*
 * Checks the texts and chart positions that BjAdvice produces, calling its functions directly with
 * totals, up-cards and permitted actions instead of dealt hands. Tables of inputs and expected
 * results drive much of it, and a few whole texts are compared where a table looks at just a
 * beginning or an ending. CountOf builds the counts and Can the permission sets. Wording is
 * matched character by character, so changed spacing or punctuation in a checked part fails a
 * test.
 */
#include "games/blackjack/BjAdvice.h"

#include "games/blackjack/BjAI.h"
#include "games/blackjack/BjActions.h"
#include "games/blackjack/BjCount.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace
{
// Feeds aces as 11, then low cards as 2, then pads with eights up to counted. Eights serve as
// filler because they don't tilt the deck: 104 of them still give Neutral in the table below.
// CountOf(60, 0, 40) is 40 twos and 20 eights. counted must be at least aces plus lowCards, or the
// padding loop doesn't run and more cards than counted go in.
BjCount CountOf(int counted, int aces, int lowCards = 0)
{
    BjCount count;
    for (int i = 0; i < aces; ++i)
        count.CountCard(11);
    for (int i = 0; i < lowCards; ++i)
        count.CountCard(2);
    for (int i = aces + lowCards; i < counted; ++i)
        count.CountCard(8);
    return count;
}

// Hit and stand are on in every set; the flags cover the rest. All three are bool, so swapped
// arguments still compile and test the wrong choice: Can(false, true, false) allows doubling, not
// splitting or surrender.
BjActions Can(bool split, bool doubleDown, bool surrender)
{
    BjActions can;
    can.hit = can.stand = true;
    can.split = split;
    can.doubleDown = doubleDown;
    can.surrender = surrender;
    return can;
}

std::string Reason(int total, int up, bool soft, const BjActions& can)
{
    return BjAdvice::ReasonText(total, up, soft, can);
}
} // namespace

TEST(BjAdvice, CountLinesNameTheDeckAndTheAcesLeft)
{
    // The shoe is six decks, 312 cards with 24 aces. The ace line depends on the cards left for
    // each ace left: after 104 cards with 4 aces, 208 / 20 = 10.4 is Neutral, as is 17.3, while
    // 20.8 is Poor and 8.67 is Rich. In the last case no aces are left, so there is no ratio to
    // take, and the answer is still Poor.
    const struct
    {
        BjCount count;
        const char* deck;
        const char* aces;
    } cases[] = {
        {CountOf(0, 0), "Deck: Neutral", "Aces: Neutral (24 left)"},
        {CountOf(104, 4), "Deck: Neutral", "Aces: Neutral (20 left)"},        // 10.4 cards an ace
        {CountOf(104, 12), "Deck: Low Card Rich", "Aces: Neutral (12 left)"}, // 17.3
        {CountOf(104, 14), "Deck: Low Card Rich", "Aces: Poor (10 left)"},    // 20.8
        {CountOf(104, 0), "Deck: Neutral", "Aces: Rich (24 left)"},           // 8.67
        {CountOf(300, 24), "Deck: Low Card Rich", "Aces: Poor (0 left)"},
    };
    for (const auto& c : cases)
    {
        // The table is const, so each count is copied before Recompute brings it up to date for
        // the shoe size. The true count is read after that.
        BjCount count = c.count;
        count.Recompute(312);
        const auto lines = BjAdvice::CountLines(count, 312);
        EXPECT_EQ(lines[0], "Running Count: " + std::to_string(count.GetRunningCount()));
        EXPECT_EQ(lines[1], "True Count: " + std::to_string(count.GetTrueCount()));
        EXPECT_EQ(lines[2], c.deck);
        EXPECT_EQ(lines[3], c.aces);
    }
    // Seeing 40 twos leaves the other 252 cards short of low ones, which tips the deck to High
    // Card Rich. The true count is pinned to a number here, whereas the loop above compares it
    // with the count's own getter.
    BjCount rich = CountOf(60, 0, 40);
    rich.Recompute(312);
    EXPECT_EQ(rich.GetTrueCount(), 4);
    EXPECT_EQ(BjAdvice::CountLines(rich, 312)[2], "Deck: High Card Rich");
}

TEST(BjAdvice, BetStrategyFollowsTheTrueCountBands)
{
    // The bands mirror each other: -1 to 1 is neutral, 2 and 4 are rich, -2 is poor, and 5 and -5
    // add "very" to both the deck and the strategy. The pairs 1 and 2, 4 and 5, and -1 and -2 sit
    // on either side of a threshold, so moving one of those by a step fails a case.
    const struct
    {
        int16_t trueCount;
        const char* summary;
        const char* body;
    } cases[] = {
        {1, "Current Deck(s): 10-neutral\nBet Strategy: normal\nTrue Count: 1", "10-neutral deck"},
        {-1, "Current Deck(s): 10-neutral\nBet Strategy: normal\nTrue Count: -1",
         "10-neutral deck"},
        {2, "Current Deck(s): 10-rich\nBet Strategy: aggressive\nTrue Count: 2", "10-rich deck"},
        {4, "Current Deck(s): 10-rich\nBet Strategy: aggressive\nTrue Count: 4", "10-rich deck"},
        {5, "Current Deck(s): very 10-rich\nBet Strategy: very aggressive\nTrue Count: 5",
         "10-rich deck"},
        {-2, "Current Deck(s): 10-poor\nBet Strategy: conservative\nTrue Count: -2",
         "10-poor deck"},
        {-5, "Current Deck(s): very 10-poor\nBet Strategy: very conservative\nTrue Count: -5",
         "10-poor deck"},
    };
    for (const auto& c : cases)
    {
        const std::string text = BjAdvice::BetStrategyText(c.trueCount);
        // The summary must be the last thing in the text, so a tail of the same length is cut off
        // and compared.
        EXPECT_EQ(text.substr(text.size() - std::string(c.summary).size()), c.summary);
        EXPECT_NE(text.find(c.body), std::string::npos);
    }
    // The whole text is checked once, for a count of 0, because the loop doesn't look at the
    // opening paragraph or the breaks between the parts.
    EXPECT_EQ(BjAdvice::BetStrategyText(0),
              "It is beneficial to know whether the remaining cards to be dealt are 10-rich (have "
              "more 10-value cards than low cards) or 10-poor (have more low value cards than "
              "10-value cards).\n\nA 10-neutral deck warrants betting as you normally would.\n\n"
              "Current Deck(s): 10-neutral\nBet Strategy: normal\nTrue Count: 0");
}

TEST(BjAdvice, ActionHelpListsOnlyTheAllowedChoices)
{
    // Hit and stand come first, and alone when nothing else is allowed. The rest follow as double
    // down, split, surrender, which is not the argument order of Can.
    const std::string head = "It is now your turn to choose an action.  You may choose one of the "
                             "following: \n\n"
                             "Hit: Select this action to receive another card from the deck.\n"
                             "Stand: Select this action to stop any further play on your current "
                             "hand.\n";
    EXPECT_EQ(BjAdvice::ActionHelpText(Can(false, false, false)), head);
    EXPECT_EQ(BjAdvice::ActionHelpText(Can(true, true, true)),
              head +
                  "Double Down: Select this action to double your original bet and accept only "
                  "one more card from the deck.\n"
                  "Split: Select this action to split the pair in your current hand into two new "
                  "separate hands.\n"
                  "Surrender: Select this action to pay half your original bet and leave the "
                  "game.");
}

// One case a band of the reason table, with the first words of the reason expected.
TEST(BjAdvice, ReasonsFollowTheTotalTheUpCardAndTheChoices)
{
    // Split permission is what tells ReasonText that an even total is a pair: hard 12 against 6
    // speaks of splitting 6's with all, while hard 12 against 4 with none gets the reasoning for
    // an ordinary 12.
    const BjActions none = Can(false, false, false);
    const BjActions all = Can(true, true, true);
    const BjActions dbl = Can(false, true, false);
    const BjActions sur = Can(false, false, true);
    // Where a reason quotes the dealer's expected total, it is the up-card plus 10: 3 yields 13, 7
    // results in 17, 9 in 19. Being allowed to surrender doesn't always lead to that reason: with
    // sur, 15 against 10 and 16 against 9 are called very weak, but 15 against 11 is told to take
    // a hit.
    const struct
    {
        int total;
        // 2 to 11, with 11 for an ace; HandReportText prints that one as A.
        int up;
        // Separates hands of equal total: with a split allowed, a soft 12 is a pair of aces and a
        // hard 12 a pair of sixes.
        bool soft;
        BjActions can;
        // Spacing is part of the expectation: the warning against doubling has one space before
        // "Don't" for a 10 and two for an 11. A start can also fit more than one reason: the one
        // given for soft 15 against 3 is how the reason against 7 begins too.
        const char* starts;
    } cases[] = {
        {4, 7, false, all,
         "The dealer has a relatively weak up-card, and you want to take "
         "advantage of that! Splitting 2's"},
        {4, 8, false, all,
         "The dealer is strong and you don't want to put more money on the "
         "table by splitting the 2's."},
        {4, 8, false, none, "Throw caution to the wind -- there is no risk of busting!"},
        {6, 2, false, all,
         "The dealer has a relatively weak up-card, and you want to take "
         "advantage of that! Splitting 3's"},
        {8, 4, false, all, "Although the dealer is relatively weak"},
        {8, 5, false, all,
         "The dealer has a very weak up-card, and you want to take advantage "
         "of that! Splitting 4's"},
        {8, 7, false, all, "The dealer is relatively strong and you don't want"},
        {9, 3, false, dbl, "The dealer has a weak up-card, take advantage"},
        {9, 2, false, dbl, "Throw caution"},
        {10, 9, false, all, "This allows you to double your bet"},
        {10, 11, false, all, "You have a strong foundation"},
        {10, 9, false, dbl, "You are in a strong position with a 10 hand."},
        {10, 10, false, dbl, "The dealer is in a very strong position. Don't double!"},
        {11, 10, false, dbl, "You are in a very strong position with an 11 hand."},
        {11, 11, false, dbl, "The dealer is in a very strong position.  Don't double!"},
        {11, 11, false, none, "Throw caution"},
        {12, 5, true, all, "Always split Aces"},
        {12, 6, false, all,
         "The dealer has a weak up-card, and you want to take advantage of "
         "that! Splitting 6's"},
        {12, 9, false, all,
         "Assume the dealer has a 10-value card underneath which results in "
         "19.  Take a hit"},
        {12, 11, false, all,
         "The dealer has an extremely strong up-card and is very likely to "
         "land between 17 and 21.  Take a hit -- your 12"},
        {12, 3, false, none, "The only cards that can break you"},
        {12, 4, false, none,
         "The dealer has a very weak up-card.  Assume the dealer has a "
         "10-value card underneath which yields a total of 14."},
        {12, 10, false, none,
         "The dealer has a relatively strong up-card.  Assume the dealer "
         "has a 10-value card underneath which results in 20.  Your 12"},
        {12, 11, false, none,
         "The dealer has an extremely strong up-card and is very likely to "
         "land between 17 and 21.  Your 12"},
        {13, 5, true, dbl, "The dealer has a very weak up-card and will likely bust."},
        {13, 5, true, none, "Throw caution"},
        {14, 6, true, none, "The dealer has a very weak up-card and will likely bust."},
        {13, 3, false, none,
         "The dealer has a weak up-card.  Don't risk busting when it is "
         "likely the dealer will bust.  Assume the dealer has a 10-value "
         "card underneath which yields a 13.  The dealer will likely bust!"
         "\n\nNote: When the True Count is low"},
        {13, 6, false, none,
         "The dealer has a weak up-card.  Don't risk busting when it is "
         "likely the dealer will bust.  Assume the dealer has a 10-value "
         "card underneath which yields a 16.  The dealer will likely bust!"
         "\n\n"},
        {13, 7, false, none,
         "The dealer has a relatively strong up-card.  Assume the dealer "
         "has a 10-value card underneath which results in 17.  Take a hit"},
        {13, 11, false, none,
         "The dealer has an extremely strong up-card and is very likely to "
         "land in between 17 and 21."},
        {14, 7, false, all,
         "The dealer has a relatively weak up-card, and you want to take "
         "advantage of that!  Splitting 7's"},
        {14, 8, false, all,
         "The dealer is in a strong position.  You do not want to split the "
         "7's, because this would require putting more money on the table. "
         "Assume the dealer has a ten-value card underneath which results in "
         "18."},
        {14, 11, false, all, "The dealer is in an extremely strong position"},
        {14, 2, false, none,
         "The dealer has a weak up-card.  Don't risk busting when it is "
         "likely the dealer will bust.  Assume the dealer has a 10-value "
         "card underneath which yields a 12.  The dealer will likely bust!"},
        {14, 8, false, none, "The dealer has a relatively strong up-card.   Assume"},
        {14, 11, false, none,
         "The dealer has an extremely strong up-card and is very likely to "
         "land between 17 and 21.  Take a hit to give"},
        {15, 4, true, dbl, "The dealer has a very weak up-card and will likely bust."},
        {15, 7, true, dbl, "Throw caution to the wind -- there is no risk of busting!  Doubling"},
        {15, 3, true, dbl, "Throw caution to the wind -- there is no risk of busting!"},
        {15, 10, false, sur, "The dealer has a strong up-card and you are very weak with a 15."},
        {15, 10, false, none,
         "The dealer has a relatively strong up-card.  Assume the dealer "
         "has a 10-value card underneath which results in 20."},
        {15, 11, false, sur,
         "The dealer has an extremely strong up-card and is very likely to "
         "land between 17 and 21.  Take a hit to give"},
        {16, 6, true, dbl, "The dealer has a very weak up-card and will likely bust."},
        {16, 10, false, all, "If you can avoid having 16"},
        {16, 9, false, sur, "The dealer has a strong up-card and you are very weak with 16."},
        {16, 11, false, sur, "The dealer has a strong up-card and you are very weak with 16."},
        {16, 9, false, none,
         "The dealer has a relatively strong up-card.  Assume the dealer "
         "has a ten-value card underneath which results in 19."},
        {16, 10, false, none,
         "The dealer has a very strong up-card.  Assume the dealer has a "
         "ten-value card underneath which results in 20."},
        {16, 11, false, none,
         "The dealer has an extremely strong up-card and is very likely to "
         "land between 17 and 21.  Take a hit to give"},
        {16, 5, false, none, "The dealer has a weak up-card.  Don't risk"},
        {17, 2, true, dbl,
         "It is not advisable to stay on a soft 17.  There is no risk in "
         "hitting."},
        {17, 4, true, dbl,
         "The dealer has a weak up-card and will likely bust.  You want to "
         "take advantage of that!  Doubling down allows you to put more money "
         "on the table against a weak"},
        {17, 4, true, none,
         "It is not advisable to stay on a soft 17.  There is no risk in "
         "hitting."},
        {17, 7, true, dbl,
         "It is not advisable to stay on a soft 17.  There is no risk in "
         "hitting.  Don't double"},
        {17, 7, false, all, "The risk of busting is very high"},
        {18, 2, true, dbl, "The dealer's 2 is a neutral up-card."},
        {18, 5, true, dbl,
         "The dealer has a weak up-card and will likely bust.  You want to "
         "take advantage of that!  Doubling down allows you to put more money "
         "on the table against a weak dealer up-card.  Having an Ace increases "
         "your leverage -- you can't bust.\n\nNote:  If the rules don't allow "
         "doubling in this situation then standing"},
        {18, 5, true, none, "The dealer's up-card is weak."},
        {18, 8, true, dbl,
         "You have a soft 18.  Expecting a 10 down card, the dealer would have "
         "18.  A win or a push doesn't sound too bad!  Don't double"},
        {18, 7, true, none,
         "You have a soft 18.  Expecting a 10 down card, the dealer would "
         "have 17.  A win or a push doesn't sound too bad!"},
        {18, 9, true, none,
         "You have a soft 18.  Expecting a 10 down card, the dealer would "
         "have 19.  You lose!"},
        {18, 11, true, none, "You have a soft 18, but the dealer is so unlikely to bust"},
        {18, 6, false, all, "Take advantage of the dealer's weak up-card!  Splitting 9's"},
        {18, 7, false, all, "Don't break up a winner!"},
        {18, 8, false, all,
         "By splitting the 9's, you are hoping to pick up two 10's.  The "
         "resulting two 19's"},
        {18, 9, false, all, "By splitting the 9's, you are hoping to pick up two 10's.  You'll"},
        {18, 11, false, all, "The dealer has a very strong up-card.  Limit your losses, stand!"},
        {18, 11, false, none, "The risk of busting is very high"},
        {19, 5, true, none, "You are already holding a likely winner, 19."},
        {19, 5, false, none, "The risk of busting is very high"},
        {20, 5, true, none, "You are already holding a likely winner, 20."},
        {20, 5, false, all, "You have a very strong hand, don't screw it up!"},
        {20, 5, false, none, "The risk of busting is very high"},
        {21, 5, true, none, "You can't do any better than 21."},
        {21, 5, false, all, "You can't do any better than 21."},
        {5, 5, false, none, "Throw caution"},
        {7, 5, false, none, "Throw caution"},
    };
    for (const auto& c : cases)
    {
        const std::string reason = Reason(c.total, c.up, c.soft, c.can);
        // Cutting to the expected length works for a shorter reason too: substr then returns all
        // of it, and the comparison fails with the hand named in the message.
        EXPECT_EQ(reason.substr(0, std::string(c.starts).size()), c.starts)
            << c.total << (c.soft ? " soft" : " hard") << " against " << c.up;
    }
    // A total just under 4, the hard value of two twos, or just over 21 gives an empty string.
    EXPECT_EQ(Reason(3, 5, false, none), "");
    EXPECT_EQ(Reason(22, 5, false, none), "");
    EXPECT_EQ(Reason(18, 9, true, none),
              "You have a soft 18.  Expecting a 10 down card, the dealer would have 19.  You "
              "lose!  With your Ace, you can take at least one hit without busting.");
}

TEST(BjAdvice, ChartCellsByChartTotalAndUpCard)
{
    // Cells are 14 wide and 18 high. The column follows the up-card, x = (up - 2) * 14, so 9 gives
    // 98 and an ace 126. The row order belongs to the chart: on 5043 a total of 19 is row 0, 18
    // row 1, 15 row 2 and 13 row 3.
    const struct
    {
        int chart;
        // Some totals have no row of their own, and then y is the total times 18: 12 on 5043 gives
        // 216, 11 on 5045 gives 198, 13 on 5047 gives 234. The unknown chart 9999 does the same, 5
        // giving 90. On 5046 the total is that of the pair: 20 is row 1, 16 row 3 and 4 row 9,
        // with 12 at the top.
        int total;
        int up;
        int x;
        int y;
    } cases[] = {
        {5043, 19, 2, 0, 0},     {5043, 18, 3, 14, 18},    {5043, 15, 4, 28, 36},
        {5043, 13, 5, 42, 54},   {5043, 12, 6, 56, 216},   {5044, 17, 11, 126, 0},
        {5044, 16, 10, 112, 18}, {5044, 12, 7, 70, 36},    {5044, 4, 2, 0, 54},
        {5044, 3, 2, 0, 54},     {5045, 19, 9, 98, 0},     {5045, 18, 9, 98, 18},
        {5045, 12, 9, 98, 0},    {5045, 11, 9, 98, 198},   {5046, 12, 8, 84, 0},
        {5046, 20, 8, 84, 18},   {5046, 16, 8, 84, 54},    {5046, 4, 8, 84, 162},
        {5047, 17, 10, 112, 0},  {5047, 16, 10, 112, 18},  {5047, 15, 10, 112, 36},
        {5047, 14, 10, 112, 54}, {5047, 13, 10, 112, 234}, {5048, 12, 3, 14, 0},
        {5048, 11, 3, 14, 18},   {5048, 10, 3, 14, 36},    {5048, 9, 3, 14, 54},
        {5048, 8, 3, 14, 72},    {5048, 13, 3, 14, 234},   {9999, 5, 3, 14, 90},
    };
    for (const auto& c : cases)
    {
        // Both start at -1, a value no case expects, so an output that ChartPosition leaves unset
        // can't pass by accident.
        int x = -1;
        int y = -1;
        BjAdvice::ChartPosition(x, y, c.chart, c.total, c.up);
        EXPECT_EQ(x, c.x) << c.chart << " " << c.total;
        EXPECT_EQ(y, c.y) << c.chart << " " << c.total;
    }
}

TEST(BjAdvice, TheHandReportNamesTheHandTheDealerAndTheAdvice)
{
    const BjActions all = Can(true, true, true);
    // The two calls order their arguments differently: HandReportText takes the soft flag before
    // the up-card, ReasonText after it. int and bool convert to each other, so a mix-up can still
    // compile.
    EXPECT_EQ(
        BjAdvice::HandReportText(12, true, 6, BjAI::kSplit, BjAdvice::ReasonText(12, 6, true, all)),
        "Your hand: Soft 12\nYour status: Strong\nDealer's up-card: 6\nDealer's status: "
        "Very Weak\n\nRecommendation: Split\nReason: Always split Aces, this allows you to "
        "start two new hands with the best possible value to take a hit on: 11!");
    // The one-letter reason shows that the text is appended as given.
    EXPECT_EQ(BjAdvice::HandReportText(16, false, 11, BjAI::kSurrender, "x"),
              "Your hand: Hard 16\nYour status: Very Weak\nDealer's up-card: A\nDealer's "
              "status: Very Strong\n\nRecommendation: Surrender\nReason: x");

    // Status doesn't rise with the total: 10 and 11, which one card can't bust, rank with 20,
    // while hard 13 and 16 are Very Weak. Softness lifts a hand: 17 goes from Neutral to Strong
    // and 13 from Very Weak to Strong.
    const struct
    {
        int total;
        bool soft;
        const char* status;
    } yours[] = {{20, false, "Very Strong"}, {10, false, "Very Strong"}, {11, false, "Very Strong"},
                 {18, false, "Strong"},      {9, false, "Strong"},       {17, true, "Strong"},
                 {13, true, "Strong"},       {17, false, "Neutral"},     {12, false, "Neutral"},
                 {7, false, "Neutral"},      {6, false, "Weak"},         {4, false, "Weak"},
                 {13, false, "Very Weak"},   {16, false, "Very Weak"}};
    for (const auto& c : yours)
        EXPECT_STREQ(BjAdvice::YourStatus(c.total, c.soft), c.status) << c.total;
    // Indexed by up - 2, so the ten entries must stay in step with the loop from 2 to 11. Both 2
    // and 7 are Neutral, on either side of the weak cards 3 to 6.
    const char* dealer[] = {"Neutral", "Weak",   "Weak",   "Very Weak",   "Very Weak",
                            "Neutral", "Strong", "Strong", "Very Strong", "Very Strong"};
    for (int up = 2; up <= 11; ++up)
        EXPECT_STREQ(BjAdvice::DealerStatus(up), dealer[up - 2]) << up;

    // Softness picks the chart for doubling: 5043 when soft, 5048 when hard. These numbers are the
    // ones ChartPosition has rows for, so a chart renumbered in one must be renumbered in the
    // other.
    const struct
    {
        int action;
        bool soft;
        int chart;
    } charts[] = {{BjAI::kStand, true, 5045},      {BjAI::kHit, false, 5044},
                  {BjAI::kDoubleDown, true, 5043}, {BjAI::kDoubleDown, false, 5048},
                  {BjAI::kSplit, true, 5046},      {BjAI::kSurrender, false, 5047}};
    for (const auto& c : charts)
        EXPECT_EQ(BjAdvice::ChartFor(c.action, c.soft), c.chart);
}
