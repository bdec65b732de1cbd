/*
 * Converts the table-wide header between its fields and a fixed 80-byte layout. Read and Write
 * must agree on each offset, and Read also brings amounts and indexes into range, so code that
 * uses the fields after it need not repeat those checks.
 */
#include "games/poker/online/PokerTableHeader.h"

#include "games/poker/online/PokerWire.h"

#include <algorithm>

using namespace poker_wire;

namespace
{
uint8_t SeatOrNone(uint8_t seat)
{
    return seat < 8 ? seat : PokerTableHeader::kNone;
}
} // namespace

bool PokerTableHeader::Read(std::span<const uint8_t> bytes)
{
    if (bytes.size() < kSize)
        return false;
    playCode = Get32(bytes, 0);
    tableCode = bytes[4];
    phase = bytes[5];
    reserved6 = bytes[6];
    // Money floors at 0 here, while the two bet fields below keep -1 as a value of their own.
    ante = std::max(Get32(bytes, 8), 0);
    pot = std::max(Get32(bytes, 12), 0);
    toMatch = std::max(Get32(bytes, 16), -1);
    roundBet = std::max(Get32(bytes, 20), -1);
    seatToAct = SeatOrNone(bytes[24]);
    dealer = SeatOrNone(bytes[25]);
    deckIndex = bytes[26] < kDeckSize ? bytes[26] : kNone;
    GetBytes(bytes, 27, deck);
    return true;
}

void PokerTableHeader::Write(std::span<uint8_t> bytes) const
{
    // Byte 7 belongs to no field, so this fill is what makes it zero. The caller must supply at
    // least kSize bytes.
    std::fill_n(bytes.begin(), kSize, 0);
    Put32(bytes, 0, playCode);
    bytes[4] = tableCode;
    bytes[5] = phase;
    bytes[6] = reserved6;
    Put32(bytes, 8, ante);
    Put32(bytes, 12, pot);
    Put32(bytes, 16, toMatch);
    Put32(bytes, 20, roundBet);
    bytes[24] = seatToAct;
    bytes[25] = dealer;
    bytes[26] = deckIndex;
    PutBytes(bytes, 27, deck);
}
