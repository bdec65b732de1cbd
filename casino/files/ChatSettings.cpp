/*
 * Converts the chat record to and from its file bytes, field by field. Read() and Write() must
 * keep the same field order and widths, because the file carries no field names or tags.
 */
#include "casino/files/ChatSettings.h"

#include "casino/files/ByteWriter.h"
#include "engine/platform/ByteReader.h"

bool ChatSettings::Read(const uint8_t* bytes, std::size_t size)
{
    // Checked before any field is assigned, so a file of the wrong length leaves the current
    // values whole.
    if (size != kSize)
        return false;
    ByteReader reader(bytes, size);
    // The fields add up to kSize: 12 bytes for three 32-bit values, 4 for the two times, 15 * 8 =
    // 120 for the positions, 15 * 2 = 30 for the line counts and 2 for the spare, 168 in all.
    logOn = static_cast<int32_t>(reader.Read32());
    balloonsOn = static_cast<int32_t>(reader.Read32());
    fade = static_cast<int32_t>(reader.Read32());
    logTimerSeconds = static_cast<int16_t>(reader.Read16());
    balloonSeconds = static_cast<int16_t>(reader.Read16());
    for (Position& position : windowPositions)
    {
        position.x = static_cast<int32_t>(reader.Read32());
        position.y = static_cast<int32_t>(reader.Read32());
    }
    for (int16_t& count : lineCounts)
        count = static_cast<int16_t>(reader.Read16());
    spare = reader.Read16();
    return true;
}

// The caller must supply kSize bytes; the writer is told that size and cannot check the real one.
void ChatSettings::Write(uint8_t* bytes) const
{
    ByteWriter writer(bytes, kSize);
    writer.Write32(static_cast<uint32_t>(logOn));
    writer.Write32(static_cast<uint32_t>(balloonsOn));
    writer.Write32(static_cast<uint32_t>(fade));
    writer.Write16(static_cast<uint16_t>(logTimerSeconds));
    writer.Write16(static_cast<uint16_t>(balloonSeconds));
    for (const Position& position : windowPositions)
    {
        writer.Write32(static_cast<uint32_t>(position.x));
        writer.Write32(static_cast<uint32_t>(position.y));
    }
    for (int16_t count : lineCounts)
        writer.Write16(static_cast<uint16_t>(count));
    writer.Write16(spare);
}
