/*
 * Flattens a sync table into bytes in one pass, each count going out ahead of what it counts, so a
 * reader knows where the next entry begins.
 */
#include "tools/art/SyncWriter.h"

#include "tools/art/ByteWriter.h"

std::vector<std::uint8_t> SyncWriter::Write(const SyncItem& sync)
{
    ByteWriter out;
    out.U16(static_cast<std::uint16_t>(sync.entries.size()));
    for (const SyncEntryItem& entry : sync.entries)
    {
        out.U16(entry.sound);
        out.U16(entry.restCel);
        out.U16(static_cast<std::uint16_t>(entry.pairs.size()));
        for (const auto& [cel, ticks] : entry.pairs)
        {
            out.U16(cel);
            out.U16(ticks);
        }
    }
    return out.Take();
}
