/*
 * Checks the rules of the poker game that need no table on screen: betting limits, variants, chips
 * for a pot, the end of a local game and the order of the players. Limits are kept in a
 * WEXPokerGame and follow from its level, so SetLimitLevel has to come before SetLimits. The chip,
 * game-over and ranking checks are static and work on their arguments alone, with Purses as the
 * money by seat.
 */
#include "games/poker/online/WEXPokerGame.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>
#include <vector>

namespace
{
TEST(WEXPokerGameTest, LimitsByLevel)
{
    struct Case
    {
        int32_t level;
        int32_t ante, blindOpen, before, after, minimum, maxBefore, maxAfter;
    };
    // The blind open and the two bet sizes grow with the level, 125, 250 and 500 times it, so
    // level 5 opens at 625. The ante and the other limits come from fixed steps instead.
    const Case cases[] = {
        {1, 100, 125, 250, 500, 50, 250, 500},
        {2, 200, 250, 500, 1000, 100, 500, 1000},
        {3, 300, 375, 750, 1500, 200, 1000, 2000},
        {4, 500, 500, 1000, 2000, 500, 2500, 5000},
        // An unknown level keeps its bet sizes but takes level 1's limits.
        {5, 100, 625, 1250, 2500, 50, 250, 500},
    };
    // One game runs through all the rows, so level 5 must really be set to level 1's limits and
    // not keep those of level 4.
    WEXPokerGame game;
    for (const Case& c : cases)
    {
        game.SetLimitLevel(c.level);
        game.SetLimits(2);
        EXPECT_EQ(game.GetStakes(), 2);
        EXPECT_EQ(game.GetBetUnit(), 1);
        EXPECT_EQ(game.GetAnte(), c.ante) << c.level;
        EXPECT_EQ(game.GetBlindOpen(), c.blindOpen) << c.level;
        EXPECT_EQ(game.GetBetBeforeDraw(), c.before) << c.level;
        EXPECT_EQ(game.GetBetAfterDraw(), c.after) << c.level;
        EXPECT_EQ(game.GetMinimumBet(), c.minimum) << c.level;
        EXPECT_EQ(game.GetMaxBetBeforeDraw(), c.maxBefore) << c.level;
        EXPECT_EQ(game.GetMaxBetAfterDraw(), c.maxAfter) << c.level;
    }
}

TEST(WEXPokerGameTest, TheMoneyAtTheTableSetsTheLevel)
{
    struct Case
    {
        int32_t average;
        int32_t level;
    };
    // The upper end of each step belongs to it: 6000 is still level 1 and 6001 is level 2.
    const Case cases[] = {{0, 1},    {6000, 1},  {6001, 2},  {8000, 2},
                          {8001, 3}, {10000, 3}, {10001, 4}, {2000000000, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(WEXPokerGame::LevelForAverage(c.average), c.level) << c.average;

    WEXPokerGame game;
    game.SetLimits(1);
    // The three add up to 6,000,000,000, more than an int32_t holds, so the average of
    // 2,000,000,000 is right only if the sum is kept in a wider type.
    const std::vector<int32_t> rich = {2000000000, 2000000000, 2000000000};
    EXPECT_TRUE(game.AdjustLimits(rich));
    EXPECT_EQ(game.GetLimitLevel(), 4);
    EXPECT_EQ(game.LimitsText(), "Minimum bet: $500\nMaximum bet before draw: $2,500\n"
                                 "Maximum bet after draw: $5,000");
    // No players at all counts as the lowest level. The call returns false although the level goes
    // from 4 down to 1.
    EXPECT_FALSE(game.AdjustLimits({}));
    EXPECT_EQ(game.GetLimitLevel(), 1);
    EXPECT_EQ(game.GetAnte(), 100);
}

TEST(WEXPokerGameTest, VariantsSetTheirKindFamilyAndHomeGame)
{
    struct Case
    {
        int32_t number;
        int32_t kind, family, hiLo, home;
    };
    // Numbers 7 to 13 repeat 0 to 6 as home games: 10 is 3 + 7 and has the same kind and family as
    // 3.
    const Case cases[] = {{0, 3, 2, 0, 0}, {3, 1, 1, 0, 0},  {5, 0, 0, 0, 0},  {6, 0, 0, 1, 0},
                          {7, 3, 2, 0, 1}, {10, 1, 1, 0, 1}, {12, 0, 0, 0, 1}, {13, 0, 0, 1, 1}};
    for (const Case& c : cases)
    {
        WEXPokerGame game;
        game.SetVariant(c.number);
        EXPECT_EQ(game.GetVariantSet(), c.number);
        EXPECT_EQ(game.GetVariant(), 12);
        EXPECT_EQ(game.GetKind(), c.kind) << c.number;
        EXPECT_EQ(game.GetFamily(), c.family) << c.number;
        EXPECT_EQ(game.GetHiLoMode(), c.hiLo) << c.number;
        EXPECT_EQ(game.IsHomeGame(), c.home) << c.number;
    }
    WEXPokerGame game;
    // An unknown number such as 16 is stored, but the family stays at the 2 that variant 0 set
    // before it.
    game.SetVariant(0);
    game.SetVariant(16);
    EXPECT_EQ(game.GetVariantSet(), 16);
    EXPECT_EQ(game.GetFamily(), 2);
}

TEST(WEXPokerGameTest, APotIsPiledFromTheLargestChipsThatFit)
{
    std::vector<int32_t> values;
    // The loop ends because the smallest chip is worth 1, so something is taken off in every
    // round. A chip worth 0 would keep it running forever.
    for (int32_t left = 1234; left > 0;)
    {
        const WEXPokerGame::Chip chip = WEXPokerGame::ChipFor(left);
        values.push_back(chip.value);
        left -= chip.value;
    }
    EXPECT_EQ(values, (std::vector<int32_t>{1000, 100, 100, 25, 5, 1, 1, 1, 1}));
    EXPECT_EQ(WEXPokerGame::ChipFor(2500000).firstCel, 42);
    EXPECT_EQ(WEXPokerGame::ChipFor(50).firstCel, 12);
    EXPECT_EQ(WEXPokerGame::ChipFor(4).firstCel, 0);
}
// Seats that are not listed stay zeroed, which means not in the game, unlike a listed seat with 0
// money, which is broke.
WEXPokerGame::Purses Table(std::initializer_list<std::pair<int32_t, int32_t>> seats)
{
    WEXPokerGame::Purses purses{};
    for (const auto& [seat, money] : seats)
        purses[seat] = {true, money};
    return purses;
}

TEST(WEXPokerGameTest, TheEndOfALocalGame)
{
    struct Case
    {
        const char* name;
        WEXPokerGame::Purses seats;
        int32_t gameLength;
        int32_t hands;
        const char* text;
        bool won;
    };
    // The player is seat 5. Being broke is looked at before the others are, so a table where
    // nobody has money is a loss. Length 1 ends after 25 hands and length 2 after 50, while length
    // 0 has no limit. A tie for the most money at the limit still wins.
    const Case cases[] = {
        {"everybody broke at once", Table({{5, 0}, {1, 0}}), 0, 3,
         "You are Out of Money -- Game Over", false},
        {"the others broke", Table({{5, 900}, {1, 0}, {2, 0}}), 0, 3, "You Win!", true},
        {"tied at the hand limit", Table({{5, 900}, {1, 900}}), 1, 25, "You Win!", true},
        {"behind at the hand limit", Table({{5, 900}, {1, 901}}), 1, 25, "Game Over", false},
        {"behind at the long game's limit", Table({{5, 900}, {1, 901}}), 2, 50, "Game Over", false},
        {"short of the limit", Table({{5, 900}, {1, 901}}), 2, 25, nullptr, false},
        {"no limit", Table({{5, 900}, {1, 901}}), 0, 500, nullptr, false},
    };
    for (const Case& c : cases)
    {
        const auto over = WEXPokerGame::CheckGameOver(c.seats, c.gameLength, c.hands, false);
        ASSERT_EQ(over.has_value(), c.text != nullptr) << c.name;
        if (!over)
            continue;
        EXPECT_STREQ(over->text, c.text) << c.name;
        EXPECT_EQ(over->won, c.won) << c.name;
    }
    // With the last argument true there is no ending, even for a player with no money.
    EXPECT_FALSE(WEXPokerGame::CheckGameOver(Table({{5, 0}}), 0, 0, true));
}

TEST(WEXPokerGameTest, StandingsAndTheLeadersRace)
{
    const WEXPokerGame::Purses seats = Table({{1, 400}, {3, 700}, {5, 400}, {6, 100}});
    // Richest first. Seats 1 and 5 both have 400, so the lower number comes first, and the places
    // left over are -1.
    EXPECT_EQ(WEXPokerGame::Standings(seats), (std::array<int16_t, 8>{3, 1, 5, 6, -1, -1, -1, -1}));
    bool close = true;
    // Four seats in play: within 1200 of the leader's 700 is close.
    EXPECT_EQ(WEXPokerGame::Leader(seats, close), 3);
    // Seat 1 is the nearest, 300 behind the leader.
    EXPECT_TRUE(close);
    // A seat tied with the leader does not make the race close; 4100 is the edge for three.
    EXPECT_EQ(WEXPokerGame::Leader(Table({{2, 5000}, {4, 5000}, {6, 4100}}), close), 2);
    // The third seat is 5000 - 4100 = 900 behind, which is already too far with three in play.
    EXPECT_FALSE(close);
    // Nobody is in the game, so there is no leader to name.
    EXPECT_EQ(WEXPokerGame::Leader(WEXPokerGame::Purses{}, close), -1);
}
} // namespace
