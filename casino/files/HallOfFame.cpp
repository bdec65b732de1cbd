#include "casino/files/HallOfFame.h"

#include "engine/platform/files/WholeFile.h"

#include <cstdio>
#include <cstring>

namespace
{
// The scramble multiplies each byte by an odd number modulo 256, and the inverse multiplies by
// that number's inverse. An odd multiplier is a one-to-one map of the bytes that keeps 0 as 0,
// so a name's first letter never becomes the zero that marks a free slot.
constexpr uint8_t kScramble = 0x6D;
constexpr uint8_t kUnscramble = 0x65;
static_assert(static_cast<uint8_t>(kScramble * kUnscramble) == 1);
} // namespace

uint8_t HallOfFame::Scramble(uint8_t byte)
{
    return static_cast<uint8_t>(byte * kScramble);
}

uint8_t HallOfFame::Unscramble(uint8_t byte)
{
    return static_cast<uint8_t>(byte * kUnscramble);
}

HallOfFame::Bytes HallOfFame::Read(const std::string& path)
{
    Bytes bytes{};
    // A short file leaves the rest of the slots free.
    if (std::FILE* file = OpenRegularFile(path))
    {
        std::fread(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return bytes;
}

HallOfFame::Names HallOfFame::ReadNames(const std::string& path)
{
    const Bytes bytes = Read(path);
    Names names;
    for (int32_t slot = 0; slot < kSlots; ++slot)
    {
        const uint8_t* stored = bytes.data() + kSlotSize * slot;
        for (int32_t i = 0; i < kSlotSize && stored[0] != 0; ++i)
        {
            const uint8_t letter = Unscramble(stored[i]);
            if (letter == 0)
                break;
            names[slot].push_back(static_cast<char>(letter));
        }
    }
    return names;
}

int32_t HallOfFame::FreeSlot(const Bytes& bytes)
{
    for (int32_t slot = 0; slot < kSlots - 1; ++slot)
        if (bytes[kSlotSize * slot] == 0)
            return slot;
    return kSlots - 1;
}

bool HallOfFame::AddMember(const char* name, const std::string& path)
{
    Bytes bytes = Read(path);
    uint8_t* slot = bytes.data() + kSlotSize * FreeSlot(bytes);
    const size_t length = name ? strnlen(name, kSlotSize) : 0;
    for (int32_t i = 0; i < kSlotSize; ++i)
        slot[i] = Scramble(i < static_cast<int32_t>(length) ? static_cast<uint8_t>(name[i]) : 0);
    return ReplaceWholeFile(path, bytes.data(), bytes.size());
}
