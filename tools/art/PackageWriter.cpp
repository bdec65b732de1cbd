/*
 * Gathers entries in memory and lays them out as one package image. Add only stores an entry;
 * Finish works on a copy of the list with the symbol table appended, so it leaves the writer
 * unchanged. Offsets are computed in a first pass that writes the index, and a second pass writes
 * the bytes at those places.
 */
#include "tools/art/PackageWriter.h"

#include "tools/art/ByteWriter.h"

#include <stdexcept>

namespace
{

constexpr std::uint32_t kByteOrderWord = 1;
constexpr char kFileTag[] = "PRF ";
constexpr std::uint32_t kCurrentLayout = 2;
constexpr std::uint32_t kHeaderSize = 24;
constexpr std::uint32_t kIndexHeadSize = 8;
constexpr std::uint32_t kIndexEntrySize = 16;

constexpr char kSymbolTag[] = "SYMB";
constexpr std::int32_t kSymbolTableNumber = 1;
constexpr char kSymbolTableName[] = "symbols";

// Symbol tables are big-endian in every package; an empty one is a zero count.
const std::vector<std::uint8_t> kEmptySymbolTable = {0, 0};

} // namespace

void PackageWriter::Add(const std::string& tag, std::int32_t number, const std::string& name,
                        std::vector<std::uint8_t> data)
{
    // A stored name ends at its NUL, so one inside it would cut the name short. The check holds
    // even when names are not written.
    if (name.find('\0') != std::string::npos)
    {
        throw std::invalid_argument("an entry name cannot hold a NUL");
    }
    entries_.push_back({tag, number, name, std::move(data)});
}

std::vector<std::uint8_t> PackageWriter::Finish() const
{
    std::vector<Entry> all = entries_;
    all.push_back({kSymbolTag, kSymbolTableNumber, kSymbolTableName, kEmptySymbolTable});

    const auto count = static_cast<std::uint32_t>(all.size());
    // Two added entries and the symbol table give 8 + 16 * 3 = 56, so the first entry's bytes
    // start at 24 + 56 = 80.
    const std::uint32_t indexSize = kIndexHeadSize + kIndexEntrySize * count;

    ByteWriter out;
    out.U32(kByteOrderWord);
    out.Tag(kFileTag);
    out.U32(kCurrentLayout);
    out.U32(0);
    out.U32(indexSize);
    out.U32(kHeaderSize);

    out.U32(count);
    out.U32(withNames_ ? 1 : 0);
    std::uint32_t offset = kHeaderSize + indexSize;
    for (const Entry& entry : all)
    {
        // The size counts the name's characters but not its NUL, so the data lies at
        // offset + name length + 1 and is size - name length long.
        const std::uint32_t nameLength =
            withNames_ ? static_cast<std::uint32_t>(entry.name.size()) : 0;
        const auto size = nameLength + static_cast<std::uint32_t>(entry.data.size());
        out.Tag(entry.tag);
        out.U32(static_cast<std::uint32_t>(entry.number));
        out.U32(offset);
        out.U32(size);
        // The NUL takes room without being in the size: a 3-letter name with 10 bytes of data has
        // size 13, yet the next entry starts 14 further on.
        offset += size + (withNames_ ? 1 : 0);
    }

    // Must follow the index's order and write exactly the bytes counted there, or the offsets
    // point to the wrong places.
    for (const Entry& entry : all)
    {
        if (withNames_)
        {
            for (char c : entry.name)
            {
                out.U8(static_cast<std::uint8_t>(c));
            }
            out.U8(0);
        }
        out.Bytes(entry.data);
    }
    return out.Take();
}
