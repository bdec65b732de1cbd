/*
 * Decodes a computer character's resource bytes in stored order through one ByteReader. Every read
 * or skip moves the reader on, so the steps of Read cannot be reordered and the skipped gaps must
 * keep their sizes. The values gather in a local record that replaces the object only after the
 * last check.
 */
#include "casino/characters/ComputerCharacterRecord.h"

#include "engine/platform/ByteReader.h"

#include <algorithm>
#include <cstring>

namespace
{
// Words between the placement sets and the speech bases: the third placement set.
constexpr std::size_t kUnusedPlacement = 16;
// The third set's habit view base and count and two words never read.
constexpr std::size_t kUnusedBeforeIdle = 16;
constexpr std::size_t kUnusedIdleFace = 4;

int32_t Signed(ByteReader& reader)
{
    return static_cast<int32_t>(reader.Read32());
}

template <std::size_t Size> void ReadWords(ByteReader& reader, std::array<int32_t, Size>& words)
{
    for (int32_t& word : words)
        word = Signed(reader);
}
} // namespace

bool ComputerCharacterRecord::Read(const uint8_t* bytes, std::size_t size)
{
    // The words and gaps take 384 bytes and the name's length byte makes 385.
    if (!bytes || size < kFixedSize)
        return false;
    ByteReader reader(bytes, size);
    ComputerCharacterRecord record;
    for (Placement& placement : record.placements)
    {
        placement.bodyView = Signed(reader);
        placement.faceView = Signed(reader);
        placement.faceOffsetX = Signed(reader);
        placement.faceOffsetY = Signed(reader);
    }
    reader.Skip(kUnusedPlacement);
    ReadWords(reader, record.speechBases);
    reader.Skip(kUnusedBeforeIdle);
    record.idleSync = Signed(reader);
    ReadWords(reader, record.idleFaceViews);
    reader.Skip(kUnusedIdleFace);
    ReadWords(reader, record.gestures);
    record.habitCount = Signed(reader);
    if (record.habitCount < 0 || record.habitCount > kMostHabits)
        record.habitCount = 0;
    // All 40 views and 20 syncs are stored whatever the habit count, so they are read even when it
    // is 0; otherwise the name would be read from the wrong place.
    for (auto& views : record.habitViews)
        ReadWords(reader, views);
    ReadWords(reader, record.habitSyncs);
    // The braced list is evaluated left to right, so the length byte is consumed before Remaining
    // is taken. A stored length of 20 with 6 bytes left gives 6, and with 30 left gives 15.
    const std::size_t length =
        std::min<std::size_t>({reader.Read8(), reader.Remaining(), kNameSize - 1});
    if (!reader.Ok())
        return false;
    std::memcpy(record.name, reader.Here(), length);
    record.name[length] = '\0';
    *this = record;
    return true;
}
