/*
 * Checks how the blackjack rule bytes of a player's block turn into rule fields, and how the
 * on-line and tournament presets override them. One table lists the accepted values by byte offset
 * and Field returns the matching member for the same offset, so the two must keep the same order.
 */
#include "games/blackjack/BjRules.h"

#include "casino/files/GameBlock.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace
{
// The values each rule byte may take and the one a new player starts with.
struct Listed
{
    std::vector<int> values;
    int start;
};

// Indexed by byte offset. Entry 1, for example, is the number of decks: 1, 2, 4 or 6, starting at
// 4.
const Listed kListed[BjRules::kRuleBytes] = {
    {{0, 1, 2, 3, 4}, 0}, {{1, 2, 4, 6}, 4}, {{10, 20, 30, 40, 50, 60, 70, 80}, 80},
    {{0, 1}, 1},          {{0, 1}, 1},       {{0, 1}, 0},
    {{0, 1, 3}, 3},       {{0, 1}, 1},       {{0, 1}, 0},
    {{0, 1, 2, 3, 4}, 4}, {{0, 1}, 1},       {{0, 1}, 1},
    {{0, 1}, 1},          {{0, 1}, 0},       {{0, 1}, 1},
    {{0, 1}, 1},
};

GameBlock FreshBlock()
{
    GameBlock block;
    block.InitRules(GameBlock::kBlackjack);
    return block;
}

// The field each byte reads into.
double Field(const BjRules& rules, int offset)
{
    // Everything is compared as double because the shuffle point is one; byte-sized whole numbers
    // convert exactly, so plain equality is enough.
    const double fields[BjRules::kRuleBytes] = {
        double(rules.preset),         double(rules.decks),
        rules.shufflePoint,           double(rules.insurance),
        double(rules.surrender),      double(rules.hitsSoft17),
        double(rules.splitting),      double(rules.doubleAfterSplit),
        double(rules.resplitAces),    double(rules.doubleRule),
        double(rules.dealerVoice),    double(rules.showTotals),
        double(rules.showBetAmounts), double(rules.cardCount),
        double(rules.continueButton), double(rules.perspective)};
    return fields[offset];
}
} // namespace

// Every value of every byte: a listed one is taken, anything else reads as the starting value.
TEST(BjRules, EachByteIsTakenOnlyFromItsListedValues)
{
    for (int offset = 0; offset < BjRules::kRuleBytes; ++offset)
        for (int value = 0; value < 256; ++value)
        {
            // A new block for each value keeps the other bytes at their starting values. For the
            // decks byte, 6 reads as 6 but 3 falls back to 4.
            GameBlock block = FreshBlock();
            block.SetByte(offset, static_cast<uint8_t>(value));
            const Listed& listed = kListed[offset];
            const bool ok =
                std::find(listed.values.begin(), listed.values.end(), value) != listed.values.end();
            BjRules rules;
            rules.ReadBlock(block);
            ASSERT_EQ(Field(rules, offset), ok ? value : listed.start)
                << "byte " << offset << " value " << value;
        }
}

TEST(BjRules, ANewPlayersBlockReadsAsTheStartingRules)
{
    BjRules rules;
    // Starting from a value other than the expected 4 proves that reading overwrites the field
    // instead of leaving a default in place.
    rules.decks = 1;
    rules.ReadBlock(FreshBlock());
    for (int offset = 0; offset < BjRules::kRuleBytes; ++offset)
        EXPECT_EQ(Field(rules, offset), kListed[offset].start);
}

TEST(BjRules, DisplayOptionsReadAloneAndHouseRulesReplaceTheBlock)
{
    GameBlock block = FreshBlock();
    block.SetByte(BjRules::kDecksByte, 1);
    block.SetByte(BjRules::kCardCountByte, 1);
    block.SetByte(BjRules::kShowTotalsByte, 0);
    BjRules rules;
    rules.ReadDisplayOptions(block);
    // The block says 1 deck, yet the untouched default of 4 remains, because only display options
    // were read.
    EXPECT_EQ(rules.decks, 4);
    EXPECT_EQ(rules.cardCount, 1);
    EXPECT_EQ(rules.showTotals, 0);

    // Applied over the options just read: the card count goes from 1 back to 0, whatever the block
    // holds.
    rules.SetOnLine();
    EXPECT_EQ(rules.decks, 6);
    EXPECT_EQ(rules.shufflePoint, 50.0);
    EXPECT_EQ(rules.surrender, 1);
    EXPECT_EQ(rules.resplitAces, 1);
    EXPECT_EQ(rules.cardCount, 0);
    EXPECT_EQ(rules.dealerVoice, 0);

    // Only 2 gives two decks; 1, 0 and 9 all end up as one. The block holds 1, so the result of 2
    // must come from the argument.
    for (int decks : {1, 2, 0, 9})
    {
        BjRules tournament;
        tournament.ReadBlock(block);
        tournament.SetTournament(decks);
        EXPECT_EQ(tournament.decks, decks == 2 ? 2 : 1);
        EXPECT_EQ(tournament.shufflePoint, 80.0);
        EXPECT_EQ(tournament.surrender, 0);
        EXPECT_EQ(tournament.splitting, 3);
        EXPECT_EQ(tournament.doubleRule, 4);
        // Unlike the on-line rules, the tournament rules keep the player's own card count setting
        // from the block.
        EXPECT_EQ(tournament.cardCount, 1);
    }
}
