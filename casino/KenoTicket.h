#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class ByteReader;
class ByteWriter;

// One keno ticket slot of a player record, 36 bytes in the file. A ticket plays the games
// firstGame .. firstGame + games - 1, counted past 1000 into the next cycle.
struct KenoTicket
{
    static constexpr std::size_t kSize = 36;
    static constexpr std::size_t kPicks = 20;
    static constexpr int8_t kEmptyKind = -1; // 255 in the file
    // Kinds 0 to 3 are spot tickets.
    static constexpr int8_t kBorder = 4;
    static constexpr int8_t kTopOrBottom = 5;
    static constexpr int8_t kLeftOrRight = 6;

    int8_t kind = kEmptyKind;
    int8_t bet = 1; // dollars
    int8_t games = 1;
    int8_t sevenDollarTable = 0;
    uint8_t done = 0;
    std::array<uint8_t, kPicks> picks{}; // ends at the first 0
    int32_t firstGame = 0;               // 0: no ticket here nor in any later slot
    int32_t net = -1000;                 // dollars

    // A default ticket is the empty slot of a new record.

    void Read(ByteReader& reader);
    void Write(ByteWriter& writer) const;
};
