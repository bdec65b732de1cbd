#pragma once

#include "games/poker/online/PokerSeatRecord.h"
#include "games/poker/online/PokerTableHeader.h"

#include <array>
#include <span>

// The whole on-line poker table: the header, then the eight seats (720 bytes).
struct PokerTableState
{
    static constexpr size_t kSize = PokerTableHeader::kSize + 8 * PokerSeatRecord::kSize;
    static constexpr int32_t kSeats = 8;

    PokerTableHeader header;
    std::array<PokerSeatRecord, kSeats> seats{};

    // False when fewer than 720 bytes came. Each seat record keeps the number of its place,
    // whatever its own seat byte says.
    bool Read(std::span<const uint8_t> bytes);
    void Write(std::span<uint8_t> bytes) const;

    static std::span<const uint8_t> SeatBytes(std::span<const uint8_t> bytes, int32_t seat);
};
