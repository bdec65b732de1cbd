/*
 * Converts one seat between the server's byte record and named fields, and keeps the seat's bets
 * in 25 slots. Read parses into a temporary and replaces the object only when the whole record is
 * acceptable; Write puts the fields back at the offsets of the table's Layout. Between records,
 * ApplyChange edits single slots found through FindSlot, and a slot whose area is kFree holds no
 * bet.
 */
#include "casino/online/SlotSeatRecord.h"

#include "casino/files/ByteWriter.h"
#include "engine/platform/ByteReader.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace
{
// Eight single bytes, the 16-byte name and the 4-byte bank come first: 8 + 16 + 4 = 28. The 25
// areas end at 53, and three bytes of padding bring the amounts to 56.
constexpr std::size_t kAreasAt = 28;
constexpr std::size_t kAmountsAt = 56;
} // namespace

bool SlotSeatRecord::Read(std::span<const uint8_t> bytes, const Layout& layout)
{
    if (bytes.size() < layout.size)
        return false;
    ByteReader reader(bytes.data(), layout.size);
    SlotSeatRecord read;
    read.changed = reader.Read8();
    read.version = static_cast<int8_t>(reader.Read8());
    read.occupied = reader.Read8() != 0;
    read.picture = reader.Read8();
    read.seat = reader.Read8();
    read.inRound = reader.Read8() != 0;
    read.done = reader.Read8() != 0;
    read.present = reader.Read8();
    for (char& letter : read.name)
        letter = static_cast<char>(reader.Read8());
    read.bank = static_cast<int32_t>(reader.Read32());
    if (!reader.Ok() || read.seat > 3)
        return false;
    // The wire may fill all 16 letters; the forced terminator keeps the name a C string.
    read.name.back() = 0;
    if (read.picture >= kPictures)
        read.picture = kDefaultPicture;
    for (int32_t slot = 0; slot < kSlots; ++slot)
    {
        const uint8_t area = bytes[kAreasAt + slot];
        read.areas[slot] = area <= layout.lastArea ? area : kFree;
        read.amounts[slot] =
            static_cast<int32_t>(ByteReader(bytes.data() + kAmountsAt + 4 * slot, 4).Read32());
        // Offset 0 is the changed byte, never a result, so it can mark a table without results.
        const uint8_t result = layout.resultsAt ? bytes[layout.resultsAt + slot] : 0;
        read.results[slot] = result <= layout.lastResult ? result : 0;
    }
    read.partialBank = bytes[layout.partialBankAt] != 0;
    *this = read;
    return true;
}

std::vector<uint8_t> SlotSeatRecord::Write(const Layout& layout) const
{
    std::vector<uint8_t> bytes(layout.size);
    ByteWriter writer(bytes.data(), bytes.size());
    for (uint8_t value :
         {changed, static_cast<uint8_t>(version), occupied, picture, seat, inRound, done, present})
        writer.Write8(value);
    writer.WriteBytes(name.data(), name.size());
    writer.Write32(static_cast<uint32_t>(bank));
    writer.WriteBytes(areas.data(), areas.size());
    writer.Zero(kAmountsAt - kAreasAt - kSlots);
    for (int32_t amount : amounts)
        writer.Write32(static_cast<uint32_t>(amount));
    if (layout.resultsAt)
        std::copy(results.begin(), results.end(), bytes.begin() + layout.resultsAt);
    bytes[layout.partialBankAt] = partialBank;
    return bytes;
}

void SlotSeatRecord::Clear(int32_t seatNumber)
{
    *this = SlotSeatRecord{};
    seat = static_cast<uint8_t>(seatNumber);
    areas.fill(kFree);
    // AmountOn and ApplyChange raise this -1 to 0 before using it.
    amounts.fill(-1);
}

void SlotSeatRecord::FreeSlots()
{
    areas.fill(kFree);
    amounts.fill(0);
    results.fill(0);
}

int32_t SlotSeatRecord::FindSlot(int32_t area) const
{
    // Without the kFree test, asking for area 255 would return a free slot as if it held a bet.
    for (int32_t slot = 0; slot < kSlots; ++slot)
        if (areas[slot] != kFree && areas[slot] == area)
            return slot;
    return -1;
}

int32_t SlotSeatRecord::AmountOn(int32_t area) const
{
    const int32_t slot = FindSlot(area);
    return slot < 0 ? 0 : std::max(amounts[slot], 0);
}

// Uses the slot already holding the area, or claims the first free one for an added bet. A slot of
// 100 changed by -250 ends at 0, returns -100 and is freed, so the caller must settle the bank by
// the result and not by the requested change.
int32_t SlotSeatRecord::ApplyChange(int32_t area, int32_t change)
{
    if (area < 0 || area >= kFree || change == 0)
        return 0;
    int32_t slot = FindSlot(area);
    if (slot < 0)
    {
        if (change < 0)
            return 0;
        const auto free = std::find(areas.begin(), areas.end(), kFree);
        if (free == areas.end())
            return 0;
        slot = static_cast<int32_t>(free - areas.begin());
        areas[slot] = static_cast<uint8_t>(area);
        amounts[slot] = 0;
    }
    const int32_t held = std::max(amounts[slot], 0);
    // Whole dollars of one slot stay within 32 bits however large the server's change.
    const int64_t total = std::clamp<int64_t>(int64_t{held} + change, 0, INT32_MAX);
    const auto made = static_cast<int32_t>(total - held);
    amounts[slot] = static_cast<int32_t>(total);
    if (amounts[slot] == 0)
    {
        areas[slot] = kFree;
        results[slot] = 0;
    }
    return made;
}
