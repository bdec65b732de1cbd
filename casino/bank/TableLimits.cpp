/*
 * Looks up bet limits and computer banks in constant tables, each searched for an exact key. Get
 * first settles the slot and video poker rooms, then the off-line tournament, and last the tables
 * chosen by stakes. The outputs belong to the caller and are written only where a rule applies, so
 * they should hold usable values beforehand.
 */
#include "casino/bank/TableLimits.h"

#include <array>

namespace
{
constexpr int32_t kMostBet = 1'000'000'000;

struct StakesRow
{
    int32_t stakes;
    int32_t minimum;
    int32_t maximum;
    int32_t pokerMinimum;
};

constexpr std::array<StakesRow, 4> kOnlineRows{{
    {25, 25, 1'000, 25},
    {100, 100, 5'000, 100},
    {500, 500, 25'000, 500},
    {2500, 2'500, 1'000'000, 2'500},
}};

constexpr std::array<StakesRow, 5> kOfflineRows{{
    {TableLimits::kHighStakes, 100, kMostBet, 1'000},
    {5, 5, 1'000, 5},
    {10, 10, 2'000, 25},
    {25, 25, 3'000, 250},
    {TableLimits::kTournamentStakes, 5, 1'000, 5}, // with the tournament flag off
}};

struct TournamentRow
{
    int32_t buyIn;
    int32_t minimum;
    int32_t pokerMinimum;
    int32_t pokerMaximum;
    int32_t drawMinimum;
    int32_t drawMaximum;
};

constexpr std::array<TournamentRow, 5> kTournamentRows{{
    {1'000, 10, 25, 50, 50, 100},
    {5'000, 25, 100, 200, 250, 500},
    {25'000, 250, 500, 1'000, 1'000, 2'000},
    {100'000, 1'000, 2'500, 5'000, 5'000, 10'000},
    {500'000, 5'000, 10'000, 20'000, 20'000, 40'000},
}};

struct BankRow
{
    int32_t minimum;
    int32_t bank;
};

constexpr std::array<BankRow, 4> kBanks{{{5, 1'000}, {10, 5'000}, {25, 25'000}, {100, 100'000}}};
constexpr std::array<BankRow, 4> kPokerBanks{
    {{5, 1'000}, {25, 5'000}, {250, 25'000}, {1'000, 100'000}}};

// The member pointer names the key column, so one search serves all the row types. Null means that
// no row has exactly this value; nothing is rounded to a neighbour.
template <typename Row, std::size_t N>
const Row* FindRow(const std::array<Row, N>& rows, int32_t Row::*key, int32_t value)
{
    for (const Row& row : rows)
        if (row.*key == value)
            return &row;
    return nullptr;
}

void TournamentLimits(const TableLimits::Table& table, int32_t& minimum, int32_t& maximum)
{
    const TournamentRow* row = FindRow(kTournamentRows, &TournamentRow::buyIn, table.buyIn);
    if (table.room != TableLimits::kPokerRoom)
    {
        // Outside poker a single bet may take the whole buy-in, even when the buy-in has no row;
        // the minimum then stays as the caller set it.
        maximum = table.buyIn;
        if (row)
            minimum = row->minimum;
        return;
    }
    if (!row)
        return;
    minimum = table.drawFamily ? row->drawMinimum : row->pokerMinimum;
    maximum = table.drawFamily ? row->drawMaximum : row->pokerMaximum;
}
} // namespace

void TableLimits::Get(const Table& table, int32_t& minimum, int32_t& maximum)
{
    if (table.room == kSlotsRoom || table.room == kVideoPokerRoom)
    {
        minimum = 1;
        maximum = kMostBet;
        return;
    }
    // Must come before the stakes lookup, which also has a row for kTournamentStakes and would
    // return 5 to 1,000.
    if (!table.online && table.stakes == kTournamentStakes && table.tournament)
        return TournamentLimits(table, minimum, maximum);
    const StakesRow* row = table.online ? FindRow(kOnlineRows, &StakesRow::stakes, table.stakes)
                                        : FindRow(kOfflineRows, &StakesRow::stakes, table.stakes);
    // On-line, stakes of no table play at the smallest.
    if (!row && table.online)
        row = &kOnlineRows[0];
    if (!row)
        return;
    minimum = table.room == kPokerRoom ? row->pokerMinimum : row->minimum;
    maximum = row->maximum;
}

int32_t TableLimits::DefaultComputerBank(int32_t room, int32_t minimum)
{
    // The key is the table's minimum, which differs by room: 25 brings 25,000 to an ordinary table
    // but 5,000 to a poker table.
    const BankRow* row =
        FindRow(room == kPokerRoom ? kPokerBanks : kBanks, &BankRow::minimum, minimum);
    return row ? row->bank : 0;
}
