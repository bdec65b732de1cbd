#pragma once

#include "engine/platform/Object.h"
#include "engine/platform/SymbolTable.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class UniHandle;

// One resource package: a header, an index of entries by kind tag and number, the entries'
// bytes and a symbol table. Either byte order is read. The header and index are checked against
// the file when it opens: a package that does not hold together is traced and finds nothing.
class PRF : public Object
{
public:
    // Where an entry's data lies: after its name, when the package stores names.
    struct Entry
    {
        char tag[4];
        uint32_t number;
        uint32_t dataOffset;
        uint32_t dataSize;
    };

    PRF() = default;
    ~PRF() override;

    // Keeps the path and reads the package; one that does not open, or does not hold together,
    // stays empty.
    void Open(const char* path, const char* mode);

    // The package's file positioned at the first entry with this tag and number, with its data's
    // offset and size; null when there is none.
    std::FILE* Find(const char* tag, uint32_t number, uint32_t* offset, uint32_t* size);
    // The entry's data in a new block, and its size; the block is null when there is no such entry
    // or it cannot be read, and the size is then left as it was.
    void Load(const char* tag, uint32_t number, UniHandle** block, uint32_t* size);

    // False when the package did not open or does not hold together.
    bool IsOpen() const { return file != nullptr; }
    const std::string& GetPath() const { return path; }
    const std::vector<Entry>& GetEntries() const { return entries; }
    const SymbolTable& GetSymbolTable() const { return symbolTable; }

private:
    bool ReadIndex();
    bool ReadEntries(const std::vector<uint8_t>& index, bool swapped, bool oldLayout);
    bool LocateData(Entry& entry, bool names);
    void ReadSymbolTable();
    const Entry* FindEntry(const char* tag, uint32_t number) const;

    std::FILE* file = nullptr;
    uint64_t fileSize = 0;
    uint8_t header[24] = {};
    std::vector<Entry> entries;
    SymbolTable symbolTable;
    std::string path;
};
