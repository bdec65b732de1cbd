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
    static constexpr int8_t kPicked = 0;
    static constexpr int8_t kQuickPick5 = 1;
    static constexpr int8_t kQuickPick10 = 2;
    static constexpr int8_t kQuickPick20 = 3;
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

    // In 64 bits, since a damaged file may hold any first game.
    int64_t LastGame() const { return int64_t{firstGame} + games - 1; }
    // The last game as a game number: counted past 1000, it is shown less 1000.
    int64_t ShownLastGame() const;
    // A ticket's games are counted past 1000 into the next cycle.
    bool Covers(int32_t game) const;
    bool EndsWith(int32_t game) const;
    // The picks before the first 0.
    int32_t CountPicks() const;
    // The 32 numbers on the rim of the 8 x 10 board.
    static bool IsEdgeNumber(int32_t number);

    void Read(ByteReader& reader);
    void Write(ByteWriter& writer) const;
};
