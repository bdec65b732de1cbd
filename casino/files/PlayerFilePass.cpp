/*
 * Remembers the first record met for each name while the files are read, so that Find answers from
 * memory. Read has to be called in ascending file order for that first to be the lowest file, and
 * changes have to go through Write to keep the memory in step.
 */
#include "casino/files/PlayerFilePass.h"

#include "casino/files/PlayerFile.h"

#include <array>

bool PlayerFilePass::Read(int32_t number, PlayerRecord& record)
{
    if (!PlayerFile::Read(record, PlayerFile::NameOf(number).c_str()))
        return false;
    if (FirstOf(record.name) == nullptr)
        firsts.push_back({number, record});
    return true;
}

std::string PlayerFilePass::Find(const char* name, PlayerRecord& record) const
{
    const First* first = FirstOf(name);
    if (first == nullptr)
        return {};
    record = first->record;
    return PlayerFile::NameOf(first->number);
}

bool PlayerFilePass::Write(const PlayerRecord& record, const char* fileName)
{
    if (!PlayerFile::Write(record, fileName))
        return false;
    const int32_t number = PlayerFile::NumberOf(fileName);
    for (First& first : firsts)
    {
        if (first.number != number)
            continue;
        // Reading normalises some fields, so the record is kept as the file now reads.
        std::array<uint8_t, PlayerRecord::kSize> bytes;
        // For example, a kenoMinutes of 0 is written as 0 but reads back as 2.
        record.Write(bytes.data());
        first.record.Read(bytes.data(), bytes.size());
    }
    return true;
}

// The pointer leads into the vector and does not outlast the next push_back.
const PlayerFilePass::First* PlayerFilePass::FirstOf(const char* name) const
{
    for (const First& first : firsts)
        if (first.record.HasName(name))
            return &first;
    return nullptr;
}
