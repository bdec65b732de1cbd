/*
 * Converts the whole poker table between one fixed-size byte block and its header and seat
 * records, with seat n at the same offset in both directions.
 */
#include "games/poker/online/PokerTableState.h"

std::span<const uint8_t> PokerTableState::SeatBytes(std::span<const uint8_t> bytes, int32_t seat)
{
    return bytes.subspan(PokerTableHeader::kSize + PokerSeatRecord::kSize * seat,
                         PokerSeatRecord::kSize);
}

bool PokerTableState::Read(std::span<const uint8_t> bytes)
{
    // Checked before anything is stored, so a short block leaves the table as it was.
    if (bytes.size() < kSize)
        return false;
    header.Read(bytes);
    for (int32_t n = 0; n < kSeats; ++n)
    {
        seats[n].Read(SeatBytes(bytes, n));
        seats[n].seat = static_cast<uint8_t>(n);
    }
    return true;
}

// The span must have room for kSize bytes.
void PokerTableState::Write(std::span<uint8_t> bytes) const
{
    header.Write(bytes);
    for (int32_t n = 0; n < kSeats; ++n)
        seats[n].Write(bytes.subspan(PokerTableHeader::kSize + PokerSeatRecord::kSize * n,
                                     PokerSeatRecord::kSize));
}
