/*
 * Checks which seat speaks after an event at the table and which remark it makes, from the seats'
 * money and a scripted random source. Choose weighs the standings by the same idea of far ahead
 * and far behind that the second test pins down at its exact limits.
 */
#include "games/poker/online/PokerRemarkRules.h"

#include <deque>
#include <gtest/gtest.h>
#include <vector>

namespace
{
using Rules = PokerRemarkRules;

// The player at seat 5 with 1000, computer seats 1 and 3 in the hand.
Rules::Seats Table(int32_t player, int32_t one, int32_t three)
{
    // The seats not filled in below stay zeroed and so take no part.
    Rules::Seats seats{};
    seats[5] = {2, 1, player, true};
    seats[1] = {1, 1, one, false};
    seats[3] = {1, 1, three, false};
    return seats;
}

TEST(PokerRemarkRulesTest, WhoSpeaksWhichRemark)
{
    struct Case
    {
        const char* name;
        Rules::Seats seats;
        int32_t situation;
        std::vector<int32_t> draws;
        int32_t speaker;
        int32_t said;
        int32_t second;
    };
    // A seat without money grumbles over a win with 226 and needs no draw, yet a fold keeps its
    // own remark 228 even when the seat is broke. For a plain win the second draw chooses between
    // 225 and 207.
    const Case cases[] = {
        {"a broke seat grumbles over a win", Table(1000, 0, 900), 207, {}, 1, 226, -1},
        {"the player's win too", Table(1000, 0, 900), 234, {}, 1, 226, -1},
        {"a far-ahead winner gloats", Table(900, 5000, 900), 207, {1}, 1, 12, -1},
        {"a far-behind seat answers the winner", Table(1000, 1000, 100), 207, {0}, 3, 16, -1},
        {"a plain win, said the other way", Table(1000, 1000, 1000), 207, {1, 0}, 1, 225, -1},
        {"a plain win", Table(1000, 1000, 1000), 207, {1, 1}, 1, 207, -1},
        {"an uncontested win", Table(1000, 1000, 1000), 233, {}, 1, 233, 207},
        {"the player's strong win", Table(1000, 1000, 1000), 235, {}, 1, 235, 226},
        {"the player far behind", Table(100, 1000, 1000), 208, {1}, 1, 17, -1},
        {"the player far ahead", Table(5000, 1000, 1000), 208, {1}, 1, 13, -1},
        {"a fold", Table(1000, 0, 1000), 228, {}, 1, 228, -1},
        {"no remark", Table(1000, 1000, 1000), -1, {}, -1, -1, -1},
    };
    for (const Case& c : cases)
    {
        std::deque<int32_t> draws(c.draws.begin(), c.draws.end());
        const auto random = [&draws](int32_t n)
        {
            // Once the script is used up, the highest value of the range is returned. The deque is
            // captured by reference, so later calls go on where the last one stopped.
            const int32_t value = draws.empty() ? n - 1 : draws.front();
            if (!draws.empty())
                draws.pop_front();
            return value;
        };
        const Rules::Remark remark = Rules::Choose(c.seats, 1, c.situation, 0.75, random);
        EXPECT_EQ(remark.speaker, c.speaker) << c.name;
        EXPECT_EQ(remark.situation, c.said) << c.name;
        EXPECT_EQ(remark.second, c.second) << c.name;
    }
}

TEST(PokerRemarkRulesTest, StandingsCompareOnlyTheOthersWithMoney)
{
    Rules::Seats heads{};
    heads[5] = {2, 1, 1000, true};
    // The limit is four thirds of 1000, about 1333.3: at 1334 seat 1 is far ahead and the player
    // far behind, at 1333 neither holds.
    heads[1] = {1, 1, 1334, false};
    // A broke seat and an empty one with money count for nothing.
    heads[2] = {1, 3, 0, false};
    heads[6] = {0, 0, 90000, false};
    EXPECT_TRUE(Rules::IsFarBehind(heads, 5));
    EXPECT_TRUE(Rules::IsFarAhead(heads, 1));
    heads[1].money = 1333;
    EXPECT_FALSE(Rules::IsFarBehind(heads, 5));
    EXPECT_FALSE(Rules::IsFarAhead(heads, 1));
    // With nobody else holding money the comparison is against 8 dollars.
    Rules::Seats alone{};
    // Four thirds of 8 is about 10.7, so 11 is far ahead and 10 is not.
    alone[5] = {2, 1, 11, true};
    EXPECT_TRUE(Rules::IsFarAhead(alone, 5));
    alone[5].money = 10;
    EXPECT_FALSE(Rules::IsFarAhead(alone, 5));
}
} // namespace
