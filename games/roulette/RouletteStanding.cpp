/*
 * Judges tournament standings from plain figures, without touching the table.
 */
#include "games/roulette/RouletteStanding.h"

#include <algorithm>

namespace RouletteStanding
{
namespace
{
// The lowest seat wins a tie in either direction.
int32_t Extreme(const Table& table, bool highest)
{
    int32_t best = -1;
    for (int32_t seat = 0; seat < 4; ++seat)
        if (table.seated[seat] && (best < 0 || (highest ? table.banks[seat] > table.banks[best]
                                                        : table.banks[seat] < table.banks[best])))
            best = seat;
    return best;
}
} // namespace

bool IsFarBehind(const Table& table, int32_t seat)
{
    if (table.round == 1 || Extreme(table, false) != seat)
        return false;
    // The seat matched the lowest seated bank above, so a highest one exists and the index is
    // valid.
    const int64_t highest = table.banks[Extreme(table, true)];
    // With a buy-in of 1000 and a top bank of 2000, the seat must hold less than 1600.
    return table.banks[seat] < highest - int64_t{table.buyIn} * 40 / 100;
}

bool IsFarAhead(const Table& table, int32_t seat)
{
    if (table.round == 1 || Extreme(table, true) != seat)
        return false;
    std::array<int32_t, 4> sorted = table.banks;
    std::sort(sorted.begin(), sorted.end());
    // After the sort, index 2 is the second highest bank. With 500, 900, 1000 and 1500 and a
    // buy-in of 1000, 1500 beats 1200.
    return table.banks[seat] > int64_t{sorted[2]} + int64_t{table.buyIn} * 20 / 100;
}

Next AfterRound(int32_t playersInRound, int32_t round, int32_t rounds,
                const std::array<int32_t, 4>& seatedBanks, int32_t seatedCount)
{
    if (playersInRound >= 2)
    {
        if (round <= rounds)
            return Next::PlayRound;
        std::array<int32_t, 4> sorted = seatedBanks;
        // Only the first seatedCount entries are sorted, so the seated banks must be packed at the
        // front. Banks of 300, 800 and 800 give a tie-break.
        std::sort(sorted.begin(), sorted.begin() + std::clamp(seatedCount, 0, 4));
        const int32_t best = seatedCount > 0 ? sorted[seatedCount - 1] : 0;
        const int32_t second = seatedCount > 1 ? sorted[seatedCount - 2] : 0;
        return best <= 0 || best > second ? Next::End : Next::TieBreak;
    }
    return Next::End;
}

int32_t Leader(const Table& table)
{
    // Unlike Extreme, this passes over empty banks; -1 means nobody has money, and a tie goes to
    // the lowest seat.
    int32_t leader = -1;
    for (int32_t seat = 0; seat < 4; ++seat)
        if (table.seated[seat] && table.banks[seat] > 0 &&
            (leader < 0 || table.banks[seat] > table.banks[leader]))
            leader = seat;
    return leader;
}
} // namespace RouletteStanding
