#pragma once

#include <cstdint>

// The bet limits of a table and the bank a computer player brings to it, from what the table is:
// its room, on-line or not, the stakes selection and, in a tournament, the buy-in.
struct TableLimits
{
    static constexpr int32_t kPokerRoom = 4;
    static constexpr int32_t kSlotsRoom = 6;
    static constexpr int32_t kVideoPokerRoom = 7;
    static constexpr int32_t kTournamentStakes = -1;
    static constexpr int32_t kHighStakes = 0;

    struct Table
    {
        int32_t room = 0;
        bool online = false;
        int32_t stakes = 5;
        bool tournament = false;
        int32_t buyIn = 0;       // whole dollars
        bool drawFamily = false; // poker only
    };

    // Whole dollars; an output that no rule sets keeps its value.
    static void Get(const Table& table, int32_t& minimum, int32_t& maximum);
    // The dollars of a computer player's starting bank at a table of this minimum; 0 for a
    // minimum with no bank of its own.
    static int32_t DefaultComputerBank(int32_t room, int32_t minimum);
};
