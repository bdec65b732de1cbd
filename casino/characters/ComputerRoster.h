#pragma once

#include <cstdint>

struct PlayerRecord;

// The ten computer characters who play at the tables, by character number.
class ComputerRoster
{
public:
    static constexpr int32_t kCharacters = 10;

    // The empty name for any other number.
    static const char* NameOf(int32_t character);
    // The record becomes that computer character's seat; the bank is the table's to load.
    static void SeatCharacter(PlayerRecord& record, int32_t character);
    // An emptied seat: no name, the open seat's character, no picture, a bank of $5,000.
    static void EmptySeat(PlayerRecord& record);
};
