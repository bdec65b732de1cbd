#pragma once

#include <array>
#include <cstdint>

// How a seat stands in a tournament, from the four banks in whole dollars (a seat that is not
// seated has none). Round 1 has no standing yet.
namespace RouletteStanding
{
struct Table
{
    std::array<int32_t, 4> banks{};
    std::array<bool, 4> seated{};
    int32_t round = 0;
    int32_t buyIn = 0;
};

bool IsFarBehind(const Table& table, int32_t seat);
bool IsFarAhead(const Table& table, int32_t seat);

// What a tournament does after a round: another round, a tie-break round, or its end.
enum class Next
{
    PlayRound,
    TieBreak,
    End,
};
// `round` is the round just counted (already advanced when two or more play on).
Next AfterRound(int32_t playersInRound, int32_t round, int32_t rounds,
                const std::array<int32_t, 4>& seatedBanks, int32_t seatedCount);

// The seat with the highest bank, a tie kept by the lower seat; -1 when no bank is above 0.
int32_t Leader(const Table& table);
} // namespace RouletteStanding
