#include "games/blackjack/BjActions.h"

#include "games/blackjack/BjHand.h"
#include "games/blackjack/BjRules.h"
#include "tests/games/blackjack/BjTestCards.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
// A seat's hand of a first pair split `splits` times, each split-off hand drawing the same
// card again but the last, which draws `last`.
struct Table
{
    Table(const std::vector<int>& first, int splits, int last) : hand(0)
    {
        cards.Deal(hand, first);
        for (int i = 0; i < splits; ++i)
        {
            hand.Split();
            cards.Deal(hand, {i + 1 < splits ? first[0] : last});
        }
    }

    BjTestCards cards;
    BjHand hand;
};

// A hand, the rules and the bank, and whether the action under test is allowed.
struct Case
{
    std::vector<int> first;
    int splits;
    int last;
    BjRules rules;
    bool affordable;
    bool allowed;
};

BjRules Rules(int splitting, bool resplitAces, bool doubleAfterSplit, int doubleRule = 4)
{
    BjRules rules;
    rules.splitting = splitting;
    rules.resplitAces = resplitAces;
    rules.doubleAfterSplit = doubleAfterSplit;
    rules.doubleRule = doubleRule;
    return rules;
}
} // namespace

TEST(BjActions, DoublingFollowsTheRuleTheCardsAndTheSplits)
{
    const Case cases[] = {
        {{5, 6}, 0, 6, Rules(3, false, false, 0), true, true},
        {{4, 6}, 0, 6, Rules(3, false, false, 0), true, false}, // "11 only"
        {{4, 6}, 0, 6, Rules(3, false, false, 1), true, true},
        {{5, 6}, 0, 6, Rules(3, false, false, 4), false, false}, // the bank is short
        {{8, 8}, 1, 3, Rules(3, false, true), true, true},       // after a split
        {{8, 8}, 1, 3, Rules(3, false, false), true, false},
        {{1, 1}, 1, 9, Rules(3, true, true), true, false}, // never on split aces
    };
    for (const auto& c : cases)
    {
        Table table(c.first, c.splits, c.last);
        EXPECT_EQ(BjActions::Of(table.hand, c.rules, c.affordable).doubleDown, c.allowed);
    }
    Table three({2, 3}, 0, 3);
    three.cards.Deal(three.hand, {4});
    EXPECT_FALSE(BjActions::Of(three.hand, Rules(3, false, false), true).doubleDown);
}

TEST(BjActions, SplittingFollowsTheSplitRuleAndTheAces)
{
    const Case cases[] = {
        {{8, 8}, 0, 8, Rules(0, true, true), true, false}, // "Never"
        {{8, 8}, 0, 8, Rules(1, true, true), true, true},
        {{8, 8}, 1, 8, Rules(1, true, true), true, false}, // "1 Time" used up
        {{8, 8}, 1, 8, Rules(3, true, true), true, true},
        {{8, 8}, 3, 8, Rules(3, true, true), true, false}, // four hands
        {{8, 8}, 0, 8, Rules(3, true, true), false, false},
        {{13, 12}, 0, 12, Rules(3, true, true), true, true}, // any two tens
        {{1, 1}, 0, 1, Rules(3, false, true), true, true},
        {{1, 1}, 1, 1, Rules(3, false, true), true, false}, // no resplitting aces
        {{1, 1}, 1, 1, Rules(3, true, true), true, true},
        {{8, 7}, 0, 7, Rules(3, true, true), true, false},
    };
    for (const auto& c : cases)
    {
        Table table(c.first, c.splits, c.last);
        const BjActions can = BjActions::Of(table.hand, c.rules, c.affordable);
        EXPECT_EQ(can.split, c.allowed) << c.first[0] << " " << c.splits;
        EXPECT_TRUE(can.stand);
    }
}

// Split aces take one card each: an ace that may be split again can stand or split, not draw.
TEST(BjActions, HitIsRefusedOnSplitAcesAndSurrenderOnlyOnTheFirstTwoCards)
{
    Table aces({1, 1}, 1, 1);
    const BjActions onAces = BjActions::Of(aces.hand, Rules(3, true, true), true);
    EXPECT_FALSE(onAces.hit);
    EXPECT_TRUE(onAces.split);

    BjRules surrender = Rules(3, true, true);
    surrender.surrender = 1;
    Table two({10, 6}, 0, 6);
    EXPECT_TRUE(BjActions::Of(two.hand, surrender, true).surrender);
    EXPECT_TRUE(BjActions::Of(two.hand, surrender, true).hit);
    surrender.surrender = 0;
    EXPECT_FALSE(BjActions::Of(two.hand, surrender, true).surrender);
    surrender.surrender = 1;
    Table split({8, 8}, 1, 8);
    EXPECT_FALSE(BjActions::Of(split.hand, surrender, true).surrender);
    two.cards.Deal(two.hand, {2});
    EXPECT_FALSE(BjActions::Of(two.hand, surrender, true).surrender);
}
