/*
 * Converts a seat between its 52 bytes on the wire and the fields the table works with. Reading
 * and writing must keep the same order and the same gaps, as nothing in the bytes names a field.
 * Incoming values are checked or brought into range before they replace the record.
 */
#include "games/paigow/PaigowSeatRecord.h"

#include "casino/files/ByteWriter.h"
#include "casino/online/SlotSeatRecord.h"
#include "engine/platform/ByteReader.h"
#include "games/paigow/PaigowCode.h"

#include <algorithm>

namespace
{
// Turns a byte that is no valid card into -1, so later code has a single value to test for an
// empty place.
int8_t ReadCode(ByteReader& reader)
{
    const uint8_t code = reader.Read8();
    return PaigowIsValidCode(code) ? static_cast<int8_t>(code) : PaigowSeatRecord::kNoCard;
}
} // namespace

bool PaigowSeatRecord::Read(std::span<const uint8_t> bytes)
{
    if (bytes.size() < kSize)
        return false;
    // Filled apart from the record itself, which therefore stays unchanged when the bytes are
    // refused.
    ByteReader reader(bytes.data(), kSize);
    PaigowSeatRecord read;
    read.update = reader.Read8();
    read.version = static_cast<int8_t>(reader.Read8());
    read.occupied = reader.Read8() != 0;
    read.picture = reader.Read8();
    read.seat = reader.Read8();
    read.inRound = reader.Read8() != 0;
    read.acted = reader.Read8() != 0;
    read.step = reader.Read8();
    for (char& letter : read.name)
        letter = static_cast<char>(reader.Read8());
    for (int8_t& card : read.cards)
        card = ReadCode(reader);
    // The name ends at byte 24 and the cards at 31; this gap puts the bank at 32, and the three
    // bytes after the cents put the bet at 40.
    reader.Skip(1);
    read.bank = static_cast<int32_t>(reader.Read32());
    read.cents = static_cast<int8_t>(reader.Read8());
    reader.Skip(3);
    read.bet = static_cast<int32_t>(reader.Read32());
    read.wonHigh = reader.Read8() != 0;
    read.wonLow = reader.Read8() != 0;
    for (int8_t& card : read.lowHand)
        card = ReadCode(reader);
    read.partialBank = reader.Read8() != 0;
    if (!reader.Ok() || read.seat > 3)
        return false;
    // All 16 letters may arrive used, so the last is overwritten to end the string.
    read.name.back() = 0;
    if (read.picture >= SlotSeatRecord::kPictures)
        read.picture = SlotSeatRecord::kDefaultPicture;
    // -1 is let through, being the value of a record that has no cents yet.
    if (read.cents < -1 || read.cents > 99)
        read.cents = 0;
    *this = read;
    return true;
}

std::vector<uint8_t> PaigowSeatRecord::Write() const
{
    std::vector<uint8_t> bytes(kSize);
    ByteWriter writer(bytes.data(), bytes.size());
    for (uint8_t value :
         {update, static_cast<uint8_t>(version), occupied, picture, seat, inRound, acted, step})
        writer.Write8(value);
    writer.WriteBytes(name.data(), name.size());
    for (int8_t card : cards)
        writer.Write8(static_cast<uint8_t>(card));
    writer.Zero(1);
    writer.Write32(static_cast<uint32_t>(bank));
    writer.Write8(static_cast<uint8_t>(cents));
    writer.Zero(3);
    writer.Write32(static_cast<uint32_t>(bet));
    writer.Write8(wonHigh);
    writer.Write8(wonLow);
    for (int8_t card : lowHand)
        writer.Write8(static_cast<uint8_t>(card));
    writer.Write8(partialBank);
    // The fields end at byte 49; these three fill up the 52.
    writer.Zero(3);
    return bytes;
}

// The seat, its player and the bank stay. A bet of -1 means none, as distinct from 0.
void PaigowSeatRecord::ClearRound()
{
    cards.fill(kNoCard);
    lowHand.fill(kNoCard);
    bet = -1;
    wonHigh = wonLow = 0;
}

bool PaigowSeatRecord::HoldsCard(int8_t code) const
{
    // Empty places hold -1 too, so without the first test every incomplete hand would seem to hold
    // that code.
    return code != kNoCard && std::find(cards.begin(), cards.end(), code) != cards.end();
}
