/*
 * Reads and writes a keno ticket slot, field by field in the same order both ways. Five single
 * bytes, 20 picks, 3 unused bytes and two 32-bit values make up the 36 bytes of kSize.
 */
#include "casino/KenoTicket.h"

#include "casino/ByteWriter.h"
#include "engine/platform/ByteReader.h"

namespace
{
constexpr std::size_t kUnusedAfterPicks = 3;
} // namespace

void KenoTicket::Read(ByteReader& reader)
{
    // The cast to a signed byte turns 255 in the file into -1, the empty kind.
    kind = static_cast<int8_t>(reader.Read8());
    bet = static_cast<int8_t>(reader.Read8());
    games = static_cast<int8_t>(reader.Read8());
    sevenDollarTable = static_cast<int8_t>(reader.Read8());
    done = reader.Read8();
    for (uint8_t& pick : picks)
        pick = reader.Read8();
    reader.Skip(kUnusedAfterPicks);
    firstGame = static_cast<int32_t>(reader.Read32());
    net = static_cast<int32_t>(reader.Read32());
}

void KenoTicket::Write(ByteWriter& writer) const
{
    writer.Write8(static_cast<uint8_t>(kind));
    writer.Write8(static_cast<uint8_t>(bet));
    writer.Write8(static_cast<uint8_t>(games));
    writer.Write8(static_cast<uint8_t>(sevenDollarTable));
    writer.Write8(done);
    writer.WriteBytes(picks.data(), picks.size());
    // Keeps firstGame at byte 28, where Read expects it.
    writer.Zero(kUnusedAfterPicks);
    writer.Write32(static_cast<uint32_t>(firstGame));
    writer.Write32(static_cast<uint32_t>(net));
}
