/*
 * Checks the betting limits chosen for a table and the bank a computer player gets by default.
 * Offline, Online and Tournament build table descriptions for the rows of kLimits, and one loop
 * passes each row to TableLimits::Get. The outputs start at a marker value, so a row can also
 * require that Get leaves a limit alone.
 */
#include "casino/bank/TableLimits.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t kBlackjack = 0;
constexpr int32_t kRoulette = 5;
constexpr int32_t kPoker = TableLimits::kPokerRoom;
// Marks a limit that Get did not write; as a negative number it cannot be mistaken for one of the
// real limits listed below.
constexpr int32_t kUntouched = -7;

struct LimitsCase
{
    const char* what;
    TableLimits::Table table;
    int32_t minimum;
    int32_t maximum;
};

TableLimits::Table Offline(int32_t room, int32_t stakes)
{
    return {room, false, stakes, false, 0, false};
}

TableLimits::Table Online(int32_t room, int32_t stakes)
{
    return {room, true, stakes, false, 0, false};
}

// The stakes are fixed to the tournament marker, so the buy-in and, at poker, drawFamily decide
// the limits.
TableLimits::Table Tournament(int32_t room, int32_t buyIn, bool drawFamily = false)
{
    return {room, false, TableLimits::kTournamentStakes, true, buyIn, drawFamily};
}

// At a known buy-in, tables other than poker run from a hundredth of it to all of it: 25,000 gives
// 250 to 25,000. Stud poker takes a fiftieth and twice that, 500 to 1,000, and draw poker doubles
// both. With an unlisted buy-in of 2,000, other tables still get the maximum, but poker gets
// neither limit.
const LimitsCase kLimits[] = {
    {"slots, whatever the stakes", Online(TableLimits::kSlotsRoom, 2500), 1, 1'000'000'000},
    {"video poker in a tournament", Tournament(TableLimits::kVideoPokerRoom, 1'000), 1,
     1'000'000'000},
    {"on-line 25", Online(kBlackjack, 25), 25, 1'000},
    {"on-line 100 at poker", Online(kPoker, 100), 100, 5'000},
    {"on-line 500", Online(kRoulette, 500), 500, 25'000},
    {"on-line 2500", Online(kBlackjack, 2500), 2'500, 1'000'000},
    {"on-line stakes of no table", Online(kBlackjack, 7), 25, 1'000},
    {"high stakes", Offline(kBlackjack, 0), 100, 1'000'000'000},
    {"high stakes at poker", Offline(kPoker, 0), 1'000, 1'000'000'000},
    {"5", Offline(kBlackjack, 5), 5, 1'000},
    {"5 at poker", Offline(kPoker, 5), 5, 1'000},
    {"10 at blackjack", Offline(kBlackjack, 10), 10, 2'000},
    {"10 at poker", Offline(kPoker, 10), 25, 2'000},
    {"25", Offline(kRoulette, 25), 25, 3'000},
    {"25 at poker", Offline(kPoker, 25), 250, 3'000},
    {"tournament stakes, flag off", Offline(kPoker, -1), 5, 1'000},
    {"off-line stakes of no table", Offline(kBlackjack, 100), kUntouched, kUntouched},
    {"$1,000 tournament", Tournament(kRoulette, 1'000), 10, 1'000},
    {"$25,000 tournament at blackjack", Tournament(kBlackjack, 25'000), 250, 25'000},
    {"$25,000 tournament at stud poker", Tournament(kPoker, 25'000), 500, 1'000},
    {"$25,000 tournament at draw poker", Tournament(kPoker, 25'000, true), 1'000, 2'000},
    {"$500,000 tournament at draw poker", Tournament(kPoker, 500'000, true), 20'000, 40'000},
    {"$5,000 tournament at poker", Tournament(kPoker, 5'000), 100, 200},
    {"$100,000 tournament", Tournament(kBlackjack, 100'000), 1'000, 100'000},
    {"tournament of another buy-in", Tournament(kBlackjack, 2'000), kUntouched, 2'000},
    {"tournament of another buy-in at poker", Tournament(kPoker, 2'000), kUntouched, kUntouched},
};

TEST(TableLimitsTest, LimitsFollowTheRoomTheStakesAndTheTournament)
{
    for (const LimitsCase& limits : kLimits)
    {
        // Reset for every row, since a value left from the previous one would hide a limit that
        // was not written.
        int32_t minimum = kUntouched;
        int32_t maximum = kUntouched;
        TableLimits::Get(limits.table, minimum, maximum);
        EXPECT_EQ(minimum, limits.minimum) << limits.what;
        EXPECT_EQ(maximum, limits.maximum) << limits.what;
    }
}

TEST(TableLimitsTest, ComputerBanksFollowTheMinimumAndPokerHasItsOwn)
{
    struct BankCase
    {
        int32_t room;
        int32_t minimum;
        int32_t bank;
    };
    // The same minimum means different banks by room: 25 gives 25,000 at blackjack but 5,000 at
    // poker. A minimum outside the room's own steps gives 0, as 10 does at poker, where the stakes
    // of 10 have a minimum of 25.
    constexpr BankCase kBanks[] = {
        {kBlackjack, 5, 1'000},    {kBlackjack, 10, 5'000}, {kBlackjack, 25, 25'000},
        {kRoulette, 100, 100'000}, {kBlackjack, 250, 0},    {kBlackjack, 1, 0},
        {kPoker, 5, 1'000},        {kPoker, 25, 5'000},     {kPoker, 250, 25'000},
        {kPoker, 1'000, 100'000},  {kPoker, 10, 0},         {kPoker, 100, 0},
    };
    for (const BankCase& bank : kBanks)
        EXPECT_EQ(TableLimits::DefaultComputerBank(bank.room, bank.minimum), bank.bank)
            << "room " << bank.room << ", minimum " << bank.minimum;
}
} // namespace
