/*
 * Reads a package's header and index when it opens, then serves entries by tag and number from the
 * file it keeps open. Open calls ReadIndex, which checks the index's place, has ReadEntries decode
 * and LocateData check each entry, and last loads the symbol table through Find. If a check fails,
 * Open drops the entries and closes the file, and the null file makes later lookups find nothing.
 * Find and Load share one file position.
 */
#include "engine/platform/PRF.h"

#include "engine/platform/ByteReader.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/UniHandle.h"
#include "engine/platform/files/WholeFile.h"

#include <cstring>

namespace
{
constexpr std::size_t kHeaderSize = 24;
constexpr uint32_t kByteOrderMark = 1;
constexpr uint32_t kOldLayoutVersion = 1;
// The index: a count and a names flag, then 16 bytes an entry.
constexpr uint64_t kIndexHeaderSize = 8;
// The old count and names flag are 16 bits each, not 32.
constexpr uint64_t kOldIndexHeaderSize = 4;
constexpr uint64_t kIndexEntrySize = 16;
constexpr char kSymbolTag[4] = {'S', 'Y', 'M', 'B'};
constexpr uint32_t kSymbolNumber = 1;

// A short read counts as failure, so the buffer is whole when this returns true.
bool ReadAt(std::FILE* file, uint64_t offset, void* buffer, std::size_t size)
{
    return std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0 &&
           std::fread(buffer, 1, size, file) == size;
}

uint64_t SizeOf(std::FILE* file)
{
    if (std::fseek(file, 0, SEEK_END) != 0)
        return 0;
    const long size = std::ftell(file);
    return size > 0 ? static_cast<uint64_t>(size) : 0;
}
} // namespace

PRF::~PRF()
{
    if (file)
        std::fclose(file);
}

void PRF::Open(const char* packagePath, const char* mode)
{
    path = packagePath;
    // Read-only packages open only as regular files: a FIFO under a package's name would stop the
    // start-up waiting for a writer.
    file =
        std::strcmp(mode, "rb") == 0 ? OpenRegularFile(packagePath) : std::fopen(packagePath, mode);
    // When the file did not open, it stays null, which is what IsOpen and Find test.
    if (!file || ReadIndex())
        return;
    DebugPrint("Resource package %s is damaged; nothing is taken from it.\n", path.c_str());
    // Entries decoded before the failure must not stay visible through GetEntries.
    entries.clear();
    std::fclose(file);
    file = nullptr;
}

bool PRF::ReadIndex()
{
    fileSize = SizeOf(file);
    if (!ReadAt(file, 0, header, kHeaderSize))
        return false;
    ByteReader plain(header, kHeaderSize);
    uint32_t byteOrder = plain.Read32();
    plain.Skip(4); // the file tag, never checked
    // The version is tested as stored, so a byte-swapped file always has the current layout.
    const bool oldLayout = plain.Read32() == kOldLayoutVersion;
    // In the old layout only the low 16 bits hold the mark: 0x00050001 counts as 1.
    if (oldLayout)
        byteOrder &= 0xFFFF;
    const bool swapped = byteOrder != kByteOrderMark;
    ByteReader fields(header + 16, 8, swapped);
    const uint64_t indexSize = fields.Read32();
    const uint64_t indexOffset = fields.Read32();
    // The sum is 64-bit, so two large 32-bit values cannot wrap past the check. It also limits the
    // index allocation below to the file's size.
    if (indexOffset + indexSize > fileSize)
        return false;
    std::vector<uint8_t> index(indexSize);
    if (!ReadAt(file, indexOffset, index.data(), index.size()) ||
        !ReadEntries(index, swapped, oldLayout))
        return false;
    // The result does not depend on this: a package without a symbol table still opens.
    ReadSymbolTable();
    return true;
}

bool PRF::ReadEntries(const std::vector<uint8_t>& index, bool swapped, bool oldLayout)
{
    ByteReader reader(index.data(), index.size(), swapped);
    const uint32_t count = oldLayout ? reader.Read16() : reader.Read32();
    const bool names = (oldLayout ? reader.Read16() : reader.Read32()) != 0;
    const uint64_t headerSize = oldLayout ? kOldIndexHeaderSize : kIndexHeaderSize;
    // An index of 56 bytes in the current layout has room for (56 - 8) / 16 = 3 entries. Ok is
    // tested first because the subtraction would wrap on an index shorter than its header. The
    // limit also keeps the direct tag copy below inside the index.
    if (!reader.Ok() || count > (index.size() - headerSize) / kIndexEntrySize)
        return false;
    entries.resize(count);
    for (Entry& entry : entries)
    {
        std::memcpy(entry.tag, reader.Here(), 4); // tags are characters, never swapped
        reader.Skip(4);
        entry.number = oldLayout ? reader.Read16() : reader.Read32();
        // A 16-bit number plus two skipped bytes keeps old entries at 16 bytes, like current ones.
        if (oldLayout)
            reader.Skip(2);
        entry.dataOffset = reader.Read32();
        entry.dataSize = reader.Read32();
        if (!LocateData(entry, names))
            return false;
    }
    return reader.Ok();
}

// Checks that the entry lies inside the file and, when names are stored, steps past its name:
// the size counts the name's characters and the data, not the name's terminator.
bool PRF::LocateData(Entry& entry, bool names)
{
    // The extra 1 is the name's terminator, which the stored size leaves out.
    const uint64_t end = static_cast<uint64_t>(entry.dataOffset) + entry.dataSize + (names ? 1 : 0);
    if (end > fileSize)
        return false;
    if (!names)
        return true;
    if (std::fseek(file, static_cast<long>(entry.dataOffset), SEEK_SET) != 0)
        return false;
    // The length may equal the size: that entry has a name and no data.
    for (uint32_t length = 0; length <= entry.dataSize; ++length)
    {
        const int c = std::fgetc(file);
        if (c == EOF)
            return false;
        if (c == 0)
        {
            // With offset 100, size 20 and a four-letter name, the terminator is at 104, so the
            // data starts at 105 and is 16 bytes long.
            entry.dataOffset += length + 1;
            entry.dataSize -= length;
            return true;
        }
    }
    return false; // a name longer than its entry
}

void PRF::ReadSymbolTable()
{
    uint32_t size = 0;
    // Find also leaves the file at the table's first byte, where the read below starts.
    if (!Find(kSymbolTag, kSymbolNumber, nullptr, &size))
    {
        DebugPrint("Symbol Table resource not found.\n");
        return;
    }
    symbolTable.Read(file, size);
}

// Scans in index order, so the first of any duplicates wins. The tag needs four readable bytes but
// no terminator.
const PRF::Entry* PRF::FindEntry(const char* tag, uint32_t number) const
{
    for (const Entry& entry : entries)
        if (entry.number == number && std::memcmp(entry.tag, tag, 4) == 0)
            return &entry;
    return nullptr;
}

// The returned file still belongs to the package: callers must not close it, and the next Find or
// Load moves its position.
std::FILE* PRF::Find(const char* tag, uint32_t number, uint32_t* offset, uint32_t* size)
{
    const Entry* entry = file ? FindEntry(tag, number) : nullptr;
    if (!entry || std::fseek(file, static_cast<long>(entry->dataOffset), SEEK_SET) != 0)
        return nullptr;
    if (offset)
        *offset = entry->dataOffset;
    if (size)
        *size = entry->dataSize;
    return file;
}

void PRF::Load(const char* tag, uint32_t number, UniHandle** block, uint32_t* size)
{
    *block = nullptr;
    uint32_t dataSize = 0;
    std::FILE* source = Find(tag, number, nullptr, &dataSize);
    if (!source)
        return;
    UniHandle* loaded = new UniHandle(dataSize);
    if (!loaded)
        return;
    void* bytes = loaded->Lock();
    // An empty entry succeeds without a read, whatever Lock returned.
    const bool read =
        dataSize == 0 || (bytes && std::fread(bytes, 1, dataSize, source) == dataSize);
    loaded->Unlock();
    if (!read)
    {
        // The precision in %.4s stops the print at four characters, since a tag may have no
        // terminator.
        DebugPrint("Cannot read %.4s %u from %s.\n", tag, number, path.c_str());
        delete loaded;
        return;
    }
    *block = loaded;
    *size = dataSize;
}
